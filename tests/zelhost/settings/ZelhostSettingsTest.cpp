// zelhost settings from the shell: each command is a process of its own on the same store files.
#include "HostTest.h"
#include "TestFiles.h"
#include "TestProcess.h"
#include "zelbench/Settings.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>

namespace {

using zelbench::SettingValue;
using zeltest::ProcessResult;
using zeltest::ReadFile;
using zeltest::RunZelhost;
using zeltest::TempFolder;

// Settings runs the program on two store files, and Stored opens the same files in the test's own
// process, so a test can compare what a command printed with what it saved. GoogleTest builds a
// new fixture for each test, so no store is carried from one test to the next.
class ZelhostSettingsTest : public zeltest::HostTest {
protected:
    std::string User() const { return folder_.File("settings.db"); }
    std::string Admin() const { return folder_.File("admin.db"); }
    ProcessResult Settings(const std::vector<std::string>& args, bool adminMode = false) {
        std::vector<std::string> all{"--settings", User(), "--admin", Admin()};
        if (adminMode) all.push_back("--admin-mode");
        // This is the fifth word, or the sixth after --admin-mode. The insertion at 5 + adminMode
        // below counts on that: the bool adds 0 or 1, and --force lands between "settings" and the
        // subcommand.
        all.push_back("settings");
        all.insert(all.end(), args.begin(), args.end());
        // These cases write names of their own, which the schema does not know.
        if (!args.empty() && (args[0] == "set" || args[0] == "lock" || args[0] == "unlock"))
            all.insert(all.begin() + 5 + adminMode, "--force");
        return RunZelhost(folder_, all);
    }
    // What this process reads from the files now.
    zelbench::Repository Stored(const std::string& name) {
        // A test may call Stored again after further commands have changed the files, so the
        // settings this process holds are dropped before the stores are opened anew.
        zelbench::ResetSettings();
        zelbench::OpenStores(User(), Admin(), false);
        return zelbench::Repository(name);
    }
    TempFolder folder_;
};

TEST_F(ZelhostSettingsTest, SetThenGetRoundTripsIntegersAndStrings) {
    // Each text is paired with the value it must be stored as. Text that is an integer as a whole
    // becomes an int, up to 2147483647, the largest of 32 bits; "12abc" and "1.5" only begin like
    // one and stay strings.
    const std::pair<std::string, SettingValue> cases[] = {
        {"42", 42},
        {"-7", -7},
        {"2147483647", 2147483647},
        {"007", 7},
        {"12abc", std::string("12abc")},
        {"1.5", std::string("1.5")},
        {"Ωmega ünïcode 𝄞 日本", std::string("Ωmega ünïcode 𝄞 日本")},
        {"a = b (locked)", std::string("a = b (locked)")},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        // The apostrophe, the double quotes and the space would each end or split a name that was
        // pasted into SQL or a shell line, so the names have to come through as plain data.
        const ProcessResult set = Settings({"set", "Round'Trip", "key \"x\"", text});
        ASSERT_EQ(set.exitCode, 0) << set.err;
        const ProcessResult get = Settings({"get", "Round'Trip", "key \"x\""});
        EXPECT_EQ(get.exitCode, 0) << get.err;
        // An integer comes back in its shortest form, so "007" is expected as "7", while a string
        // is expected exactly as typed.
        const std::string printed =
            std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value)) : text;
        EXPECT_EQ(get.out, printed + "\n");
        // The output cannot tell the integer 42 from the string "42". Comparing the variants does,
        // since different alternatives are unequal.
        EXPECT_EQ(Stored("Round'Trip").Saved("key \"x\""), value);
    }
}

TEST_F(ZelhostSettingsTest, GetOfAnUnsetKeyPrintsNothingAndFails) {
    // With the repository and the store in place, only the missing key can make the get fail.
    ASSERT_EQ(Settings({"set", "R", "Other", "1"}).exitCode, 0);
    const ProcessResult get = Settings({"get", "R", "Missing"});
    EXPECT_EQ(get.exitCode, 1);
    EXPECT_EQ(get.out, "");
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> FolderContents(const std::string& folder) {
    // The map orders the files by name, so two snapshots compare equal whatever order the
    // directory is read in.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = ReadFile(entry.path().string());
    return files;
}

// A command that only reads, with how its output ends on a store where R holds Key = 7 and its exit status
// where there is no store.
struct ReadingCommand {
    std::vector<std::string> args;
    // Only the end is compared, because some output starts with text that varies: check, for
    // instance, prints the path of the store before ": ok".
    std::string ending;
    int statusWithoutStore = 0;
};

// The commands that only read; load reads a file of R's Key = 8.
std::vector<ReadingCommand> ReadingCommands(const TempFolder& folder) {
    // The 8 differs from the stored 7, so the dry run has a change to report. As this writes into
    // the folder, a test that takes a snapshot of it must call this function first.
    zeltest::WriteFile(folder.File("load.json"), "{\"R\": {\"Key\": 8}}");
    return {
        {{"get", "R", "Key"}, "7\n", 1},
        {{"list"}, "R\n"},
        // A repository that the schema does not know and the store does not hold is refused.
        {{"list", "R", "--show-origin"}, "user          Key = 7\n", 2},
        {{"dump"}, "}\n"},
        {{"check"}, ": ok\n"},
        {{"load", "--dry-run", "--force", folder.File("load.json")}, "+R Key = 8\n"},
    };
}

TEST_F(ZelhostSettingsTest, CommandsThatOnlyReadMakeNoStoreWhereThereIsNone) {
    for (const ReadingCommand& command : ReadingCommands(folder_)) {
        SCOPED_TRACE(command.args[0]);
        const ProcessResult read = Settings(command.args);
        EXPECT_EQ(read.exitCode, command.statusWithoutStore) << read.err;
        EXPECT_FALSE(std::filesystem::exists(User())) << "the command made the store";
        // SQLite keeps the log and the shared memory of a store in write-ahead mode in these two
        // files, so opening one carelessly could leave them even where no store is seen.
        EXPECT_FALSE(std::filesystem::exists(User() + "-wal"));
        EXPECT_FALSE(std::filesystem::exists(User() + "-shm"));
    }
}

TEST_F(ZelhostSettingsTest, CommandsThatOnlyReadLeaveAStoreWithARollbackJournalAsItWas) {
    // The endings in ReadingCommands expect exactly this key and value.
    ASSERT_EQ(Settings({"set", "R", "Key", "7"}).exitCode, 0);
    // Back to the rollback journal, as a store on a network file system keeps it: nothing lies beside it.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(User().c_str(), &db), SQLITE_OK);
    // Write-ahead mode is recorded in the database file and outlasts the connection. Switching it
    // off here empties the log into the file and removes it, and later commands then open the
    // store with a rollback journal. It needs the store to itself, which it has because the set
    // command has ended.
    EXPECT_EQ(sqlite3_exec(db, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    // The commands are made before the snapshot because making them writes load.json, which would
    // otherwise count as a change.
    const auto commands = ReadingCommands(folder_);
    const auto before = FolderContents(folder_.Path());
    ASSERT_EQ(before.count("settings.db-wal"), 0u);
    for (const ReadingCommand& command : commands) {
        SCOPED_TRACE(command.args[0]);
        const ProcessResult read = Settings(command.args);
        EXPECT_EQ(read.exitCode, 0) << read.err;
        EXPECT_TRUE(read.out.ends_with(command.ending)) << read.out;
        // Every command is held against the same snapshot, so a new file, a lost one or a changed
        // byte fails, and an administrator store made in passing would show as well.
        EXPECT_EQ(FolderContents(folder_.Path()), before) << "the command wrote beside the store or in it";
    }
}

TEST_F(ZelhostSettingsTest, ListShowsRepositoriesAndSortedKeysWithTheirLocks) {
    // Both the keys and the repositories are written out of order, b before a and JR4HXNNOpen
    // before HXNPropagate, so the sorted output cannot come from the order of writing.
    for (const auto& args : std::vector<std::vector<std::string>>{{"set", "JR4HXNNOpen", "b", "2"},
                                                                  {"set", "JR4HXNNOpen", "a", "text"},
                                                                  {"set", "HXNPropagate", "x", "1"}})
        ASSERT_EQ(Settings(args).exitCode, 0);
    // Only the administrator sets c, so its line in the listing also shows that a key the user
    // never saved is listed.
    ASSERT_EQ(Settings({"set", "JR4HXNNOpen", "c", "5"}, true).exitCode, 0);
    ASSERT_EQ(Settings({"lock", "JR4HXNNOpen", "c"}, true).exitCode, 0);

    const ProcessResult repositories = Settings({"list"});
    EXPECT_EQ(repositories.exitCode, 0) << repositories.err;
    EXPECT_EQ(repositories.out, "HXNPropagate\nJR4HXNNOpen\n");
    const ProcessResult keys = Settings({"list", "JR4HXNNOpen"});
    EXPECT_EQ(keys.exitCode, 0) << keys.err;
    EXPECT_EQ(keys.out, "a = text\nb = 2\nc = 5 (locked)\n");
}

TEST_F(ZelhostSettingsTest, LockedKeyRefusesSetAndUnlockGivesItBack) {
    ASSERT_EQ(Settings({"set", "R", "k", "1"}).exitCode, 0);
    // In admin mode the 9 goes to the administrator store, and the user's 1 stays in the other.
    // The two different numbers tell below which store answered.
    ASSERT_EQ(Settings({"set", "R", "k", "9"}, true).exitCode, 0);
    ASSERT_EQ(Settings({"lock", "R", "k"}, true).exitCode, 0);
    const ProcessResult refused = Settings({"set", "R", "k", "2"});
    EXPECT_EQ(refused.exitCode, 3);
    EXPECT_NE(refused.err.find("locked"), std::string::npos) << refused.err;
    EXPECT_EQ(Settings({"get", "R", "k"}).out, "9\n");
    // While the lock holds, get answers 9, yet the user's store must still hold 1: the refused 2
    // was not written, and the lock did not overwrite the old value.
    EXPECT_EQ(Stored("R").Saved("k"), SettingValue{1});
    ASSERT_EQ(Settings({"unlock", "R", "k"}, true).exitCode, 0);
    // Without the lock the user's own 1 comes before the administrator's 9 again.
    EXPECT_EQ(Settings({"get", "R", "k"}).out, "1\n");
}

TEST_F(ZelhostSettingsTest, LockAndUnlockNeedAdminMode) {
    ASSERT_EQ(Settings({"set", "R", "k", "1"}).exitCode, 0);
    for (const char* command : {"lock", "unlock"}) {
        SCOPED_TRACE(command);
        const ProcessResult refused = Settings({command, "R", "k"});
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_NE(refused.err.find("--admin-mode"), std::string::npos) << refused.err;
    }
    // The refusal must come before the administrator store is made, and the user's plain set must
    // not make it either.
    EXPECT_FALSE(std::filesystem::exists(Admin()));
}

TEST_F(ZelhostSettingsTest, UnsetAndResetReachTheFile) {
    // The user saves 1 over this 10 below, so after the reset the 10 has to show through again.
    ASSERT_EQ(Settings({"set", "R", "admin", "10"}, true).exitCode, 0);
    for (const char* key : {"admin", "own", "gone"})
        ASSERT_EQ(Settings({"set", "R", key, "1"}).exitCode, 0);
    ASSERT_EQ(Settings({"unset", "R", "gone"}).exitCode, 0);
    // An empty SettingValue stands for a key with nothing saved, unlike a saved 0 or an empty
    // string.
    EXPECT_EQ(Stored("R").Saved("gone"), SettingValue{});
    EXPECT_EQ(Stored("R").Saved("own"), SettingValue{1});
    ASSERT_EQ(Settings({"reset", "R"}).exitCode, 0);
    EXPECT_EQ(Settings({"list", "R"}).out, "admin = 10\n");
    // The listing still names the key, but from the administrator's value alone, as the user's
    // store no longer holds it.
    EXPECT_EQ(Stored("R").Saved("admin"), SettingValue{});
}

TEST_F(ZelhostSettingsTest, MisuseIsAUsageError) {
    // The last case is all digits but beyond the range of an int. It must be refused, not kept as
    // a string as "12abc" is.
    const std::vector<std::vector<std::string>> misuses = {
        {},
        {"frobnicate"},
        {"get", "R"},
        {"set", "R", "k"},
        {"list", "R", "extra"},
        {"set", "R", "k", "99999999999"},
    };
    for (const auto& args : misuses) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const ProcessResult result = Settings(args);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_FALSE(result.err.empty());
    }
    // Status 1 means that the key is unset, so neither faulty set of k left a value behind.
    EXPECT_EQ(Settings({"get", "R", "k"}).exitCode, 1);
}

// A dialog that holds the store open keeps the pages another session adds in the log, where SQLite reads
// them until the last session empties it into the file: a later session reads and checks the store sound.
TEST_F(ZelhostSettingsTest, AStoreGrownWhileADialogHoldsItOpenIsReadSound) {
    ASSERT_EQ(Settings({"set", "R", "K", "1"}).exitCode, 0);
    const std::string input = folder_.File("input");
    ASSERT_EQ(mkfifo(input.c_str(), 0600), 0);
    // Held open for writing here, the pipe lets the dialog open it at once and waits for its commands.
    const int commands = open(input.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(commands, 0);
    zeltest::Process dialog({ZEL_ZELHOST_PATH, "--settings", User(), "--admin", Admin()},
                            {"XDG_CONFIG_HOME=" + folder_.File("config"),
                             "XDG_STATE_HOME=" + folder_.File("state"), "HOME=" + folder_.File("home")},
                            input);
    // The dialog must be running before the next set. Otherwise that command could be the only
    // session, and SQLite would empty the log into the file when it closed.
    ASSERT_TRUE(dialog.AwaitOutput());

    // At SQLite's default page size of 4096 bytes this value spans several pages, so the store has
    // to grow.
    const std::string big(20000, 'x');
    ASSERT_EQ(Settings({"set", "R", "Big", big}).exitCode, 0);
    // This secures the case under test: with an empty log the get and the check below would read
    // the file alone.
    ASSERT_GT(std::filesystem::file_size(User() + "-wal"), 0u) << "the added pages are not in the log";
    const ProcessResult get = Settings({"get", "R", "Big"});
    EXPECT_EQ(get.exitCode, 0) << get.err;
    EXPECT_EQ(get.out, big + "\n");
    const ProcessResult check = Settings({"check"});
    EXPECT_EQ(check.exitCode, 0) << check.err;
    EXPECT_EQ(check.out, User() + ": ok\n");

    // The descriptor is open for reading and writing, so the dialog meets no end of input while it
    // is held. The quit command is what ends it.
    ASSERT_EQ(write(commands, "quit\n", 5), 5);
    close(commands);
    EXPECT_EQ(dialog.Finish().exitCode, 0);
    // The dialog has ended by now, so this reads the value after the last session has closed the
    // store.
    EXPECT_EQ(Stored("R").Saved("Big"), SettingValue{big});
}

} // namespace
