// The administrator store is written whole: each save publishes a new file in place of the old one, so that a
// reader who may not write it never finds anything to recover. Every new store appears whole or not at all;
// and where recovering an interrupted save does change a file, the message says so.
#include "SaveLoopKill.h"
#include "SaveLoopLayout.h"
#include "SettingsTestSupport.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <random>

namespace {

namespace fs = std::filesystem;
using settingstest::ReadFile;
using settingstest::TempFolder;
using zelbench::SettingValue;

struct stat StatusOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status;
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// "reads N failures N torn N absent N" as numbers, by name.
std::map<std::string, long> Counts(const std::string& line) {
    std::map<std::string, long> counts;
    std::istringstream words(line);
    std::string name;
    long count = 0;
    while (words >> name >> count)
        counts[name] = count;
    return counts;
}

// A folder where the test writes and an unprivileged reader only reads, beside one where that reader keeps
// its own store.
class PublicationTest : public zeltest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        fs::permissions(folder_.Path(), fs::perms(0755));
        fs::create_directory(ReaderFolder());
        fs::permissions(ReaderFolder(), fs::perms(0777));
    }
    std::string Admin() const { return folder_.File("admin.db"); }
    std::string User() const { return folder_.File("settings.db"); }
    std::string ReaderFolder() const { return folder_.File("reader"); }
    // An administrator session's save of generation of every key of every repository.
    void AdministratorSaves(int generation) {
        zelbench::OpenStores(User(), Admin(), true);
        for (const std::string& name : saveloop::RepositoryNames()) {
            ZELSysSettingRepository* repository = ZELSysSettingRepository::GetRepository(name.c_str());
            for (int k = 0; k < saveloop::kKeys; ++k)
                saveloop::WriteGeneration(*repository, k, generation);
            ASSERT_EQ(repository->SaveRepository(nullptr), S_OK);
        }
        zelbench::ResetSettings();
    }
    // Starts a reader of the administrator store, as a user who may not write it.
    std::unique_ptr<zeltest::Process> StartReader() {
        return std::make_unique<zeltest::Process>(zeltest::Unprivileged(
            {ZEL_STORE_READER_PATH, ReaderFolder() + "/settings.db", Admin(), folder_.File("stop")}));
    }
    std::map<std::string, long> StopReader(zeltest::Process& reader) {
        settingstest::WriteFile(folder_.File("stop"), "");
        const zeltest::ProcessResult end = reader.Finish();
        EXPECT_EQ(end.exitCode, 0) << end.err;
        EXPECT_EQ(end.err, "") << "the reader's first failure";
        return Counts(end.out);
    }

    TempFolder folder_;
};

TEST_F(PublicationTest, AdministratorSaveReplacesTheFileKeepingItsModeAndLeavesNothingBeside) {
    AdministratorSaves(1);
    fs::permissions(Admin(), fs::perms(0640));
    // Held open, the old file keeps its inode number, which a new file then cannot take.
    const int old = open(Admin().c_str(), O_RDONLY | O_CLOEXEC);
    const struct stat before = StatusOf(Admin());

    AdministratorSaves(2);
    const struct stat after = StatusOf(Admin());
    EXPECT_NE(after.st_ino, before.st_ino) << "written in place";
    close(old);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(FilesIn(folder_.Path()), (std::vector<std::string>{"admin.db", "reader", "settings.db"}));
    zelbench::OpenStores(User(), Admin(), false);
    EXPECT_EQ(zelbench::Repository("CrashFirst").AdminValue(saveloop::Key(0)), SettingValue{2});

    // A save that changes nothing publishes nothing.
    const std::string bytes = ReadFile(Admin());
    AdministratorSaves(2);
    EXPECT_EQ(StatusOf(Admin()).st_ino, after.st_ino);
    EXPECT_EQ(ReadFile(Admin()), bytes);
}

TEST_F(PublicationTest, NextPublicationRemovesWhatAKilledOneLeftButNotOneInProgress) {
    AdministratorSaves(1);
    const std::string leftover = folder_.File(".admin.db.new-Killed"),
                      inProgress = folder_.File(".admin.db.new-Busy");
    settingstest::WriteFile(leftover, "half a store");
    settingstest::WriteFile(inProgress, "a store being written");
    const int busy = open(inProgress.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(busy, LOCK_EX), 0);
    AdministratorSaves(2);
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_TRUE(fs::exists(inProgress));
    close(busy);
}

TEST_F(PublicationTest, KilledAdministratorSavesNeverStopAReaderWhoCannotWriteTheStore) {
    AdministratorSaves(0);
    fs::permissions(Admin(), fs::perms(0644));
    auto reader = StartReader();

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(0, 30000);
    std::map<std::string, int> last;
    int caughtPublishing = 0;
    for (int round = 0; round < 60; ++round) {
        const int next = saveloop::NextGeneration(last);
        const zeltest::ProcessResult end = saveloop::KillSaveLoop({"--admin", Admin(), std::to_string(next)},
                                                                  std::chrono::microseconds(delayUs(random)));
        ASSERT_EQ(end.signal, SIGKILL) << "the save loop ended by itself: " << end.err;
        for (const std::string& name : FilesIn(folder_.Path()))
            if (name.rfind(".admin.db.new-", 0) == 0) ++caughtPublishing;
        zelbench::OpenStores(User(), Admin(), false);
        for (const std::string& name : saveloop::RepositoryNames()) {
            const zelbench::Repository repository(name);
            const int generation =
                saveloop::WholeGeneration([&](const std::string& key) { return repository.AdminValue(key); });
            ASSERT_NE(generation, saveloop::kTorn) << name << " in round " << round;
            ASSERT_GE(generation, std::max(last[name], saveloop::LastSaved(end.out)))
                << name << " round " << round;
            last[name] = generation;
        }
    }
    const std::map<std::string, long> counts = StopReader(*reader);
    EXPECT_GT(counts.at("reads"), 0);
    EXPECT_EQ(counts.at("failures"), 0);
    EXPECT_EQ(counts.at("torn"), 0);
    EXPECT_EQ(counts.at("absent"), 0);
    // The kills hit publications in the middle, and the saves went on.
    EXPECT_GT(caughtPublishing, 0);
    EXPECT_GT(last["CrashSecond"], 1);
}

TEST_F(PublicationTest, KilledCreationsLeaveNoStoreOrAWholeOne) {
    const std::string store = Admin();
    auto reader = StartReader();
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(0, 20000);
    int whole = 0;
    for (int round = 0; round < 60; ++round) {
        const zeltest::ProcessResult end =
            saveloop::KillSaveLoop({"--create", store}, std::chrono::microseconds(delayUs(random)));
        ASSERT_EQ(end.signal, SIGKILL) << "the creation loop ended by itself: " << end.err;
        if (!fs::exists(store)) continue;
        // The next start opens it, as the user's store and as the administrator's.
        zelbench::OpenStores(store, folder_.File("other-admin.db"), false);
        zelbench::OpenStores(User(), store, false);
        ++whole;
    }
    const std::map<std::string, long> counts = StopReader(*reader);
    EXPECT_GT(counts.at("reads"), 0);
    EXPECT_EQ(counts.at("failures"), 0);
    EXPECT_EQ(counts.at("torn"), 0);
    EXPECT_GT(whole, 0);
}

// Leaves beside the store at path a journal of a save that was interrupted after it wrote part of its pages
// into the file, as a process killed in the middle of an in-place save does.
void InterruptSave(const std::string& path) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        // A cache of one page spills the changes into the file before the commit that never comes.
        sqlite3_exec(
            db,
            "PRAGMA cache_size = 1; BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
            "WHERE i < 2000) INSERT INTO setting SELECT 'Spill', 'k' || i, printf('%.300c', 'x') FROM n",
            nullptr, nullptr, nullptr);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(fs::exists(path + "-journal"));
}

// A store of a newer schema version, which this host refuses, with an interrupted save beside it: a store
// with a rollback journal, as an administrator store or a user's store on a network file system keeps.
void NewerStoreWithInterruptedSave(const std::string& path) {
    zelbench::OpenStores(path, path + ".admin", false);
    zelbench::Repository("R").Set("K", 1);
    zelbench::Repository("R").Save();
    zelbench::CloseStores();
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode = DELETE; PRAGMA user_version = 2", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    InterruptSave(path);
}

TEST_F(PublicationTest, RecoveryThatChangesAFileSaysSo) {
    NewerStoreWithInterruptedSave(User());
    try {
        zelbench::OpenStores(User(), Admin(), false);
        ADD_FAILURE() << "opened a store of another version";
    } catch (const zelbench::StoreError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("schema version is 2"), std::string::npos) << message;
        EXPECT_NE(message.find("an interrupted save was rolled back first, which changed the file"),
                  std::string::npos)
            << message;
        EXPECT_EQ(message.find("left as it was"), std::string::npos) << message;
    }
    EXPECT_FALSE(fs::exists(User() + "-journal"));
}

TEST_F(PublicationTest, UserSessionLeavesAnInterruptedSaveOfTheAdministratorStoreAlone) {
    NewerStoreWithInterruptedSave(Admin());
    const std::string bytes = ReadFile(Admin()), journal = ReadFile(Admin() + "-journal");
    try {
        zelbench::OpenStores(User(), Admin(), false);
        ADD_FAILURE() << "opened a store that needs recovery";
    } catch (const zelbench::StoreError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("only a session that may write the file can roll back; the file was left as "
                               "it was"),
                  std::string::npos)
            << message;
    }
    EXPECT_EQ(ReadFile(Admin()), bytes);
    EXPECT_EQ(ReadFile(Admin() + "-journal"), journal);
}

} // namespace
