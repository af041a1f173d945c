// A save killed at any moment leaves each repository as one whole generation, and the file sound.
#include "SaveLoopLayout.h"
#include "SettingsTestSupport.h"

#include <signal.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

namespace {

using settingstest::TempFolder;
using zelbench::SettingValue;

// The generation a saved value carries, or -1 when it carries none.
int GenerationOf(const SettingValue& value) {
    if (const int* number = std::get_if<int>(&value)) return *number;
    const std::string prefix = "generation ";
    if (const std::string* text = std::get_if<std::string>(&value); text && text->rfind(prefix, 0) == 0)
        return std::stoi(text->substr(prefix.size()));
    return -1;
}

std::string IntegrityOf(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* check = nullptr;
    std::string verdict = "unreadable";
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW)
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sqlite3_finalize(check);
    sqlite3_close(db);
    return verdict;
}

using CrashTest = zeltest::HostTest;

TEST_F(CrashTest, KilledSavesLeaveEveryRepositoryOfOneWholeGeneration) {
    TempFolder folder;
    const std::string store = folder.File("settings.db");
    zelbench::OpenStores(store, store + ".admin", false);
    for (const std::string& name : saveloop::RepositoryNames()) {
        ZELSysSettingRepository* repository = ZELSysSettingRepository::GetRepository(name.c_str());
        for (int k = 0; k < saveloop::kKeys; ++k)
            saveloop::WriteGeneration(*repository, k, 0);
        ASSERT_EQ(repository->SaveRepository(nullptr), S_OK);
    }

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(0, 30000);
    std::map<std::string, int> last;
    int interrupted = 0;
    for (int round = 0; round < 80; ++round) {
        int next = 1;
        for (const auto& [name, generation] : last)
            next = std::max(next, generation + 1);
        // The kill lands among the saves however long the start of a process takes on a loaded machine:
        // the loop writes its line once it has opened the store and begins to save.
        zeltest::Process saveLoop({ZEL_SAVE_LOOP_PATH, store, std::to_string(next)});
        ASSERT_TRUE(saveLoop.AwaitOutput()) << "the save loop stopped before its first save";
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        saveLoop.Kill(SIGKILL);
        const zeltest::ProcessResult end = saveLoop.Finish();
        ASSERT_EQ(end.signal, SIGKILL) << "the save loop ended by itself, exit code " << end.exitCode << "\n"
                                       << end.err;
        if (std::filesystem::exists(store + "-journal")) ++interrupted;

        zelbench::OpenStores(store, store + ".admin", false);
        ASSERT_EQ(IntegrityOf(store), "ok") << "round " << round;
        for (const std::string& name : saveloop::RepositoryNames()) {
            const zelbench::Repository repository(name);
            const int generation = GenerationOf(repository.Saved(saveloop::Key(0)));
            for (int k = 1; k < saveloop::kKeys; ++k)
                ASSERT_EQ(GenerationOf(repository.Saved(saveloop::Key(k))), generation)
                    << name << " " << saveloop::Key(k) << " in round " << round;
            ASSERT_GE(generation, last[name]) << name << " went back in round " << round;
            last[name] = generation;
        }
    }
    // The kills must have hit saves in progress, and the children must have saved at all.
    EXPECT_GT(interrupted, 0);
    EXPECT_GT(last["CrashSecond"], 0);
}

} // namespace
