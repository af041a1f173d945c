// A save killed at any moment leaves each repository as one whole generation, and the file sound.
#include "SaveLoopKill.h"
#include "SaveLoopLayout.h"
#include "SettingsTestSupport.h"

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>

namespace {

using settingstest::TempFolder;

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
    int cutShort = 0;
    for (int round = 0; round < 80; ++round) {
        const int next = saveloop::NextGeneration(last);
        const zeltest::ProcessResult end =
            saveloop::KillSaveLoop({store, std::to_string(next)}, std::chrono::microseconds(delayUs(random)));
        ASSERT_EQ(end.signal, SIGKILL) << "the save loop ended by itself, exit code " << end.exitCode << "\n"
                                       << end.err;
        bool unfinished = saveloop::LeftASaveUnfinished(store);

        zelbench::OpenStores(store, store + ".admin", false);
        ASSERT_EQ(saveloop::IntegrityOf(store), "ok") << "round " << round;
        for (const std::string& name : saveloop::RepositoryNames()) {
            const zelbench::Repository repository(name);
            const int generation =
                saveloop::WholeGeneration([&](const std::string& key) { return repository.Saved(key); });
            ASSERT_NE(generation, saveloop::kTorn) << name << " in round " << round;
            ASSERT_GE(generation, last[name]) << name << " went back in round " << round;
            // What the loop said it saved is in the store.
            ASSERT_GE(generation, saveloop::LastSaved(end.out)) << name << " lost a save in round " << round;
            // A repository ahead of what it held and of what the loop said: the kill came between the saves of
            // one generation.
            unfinished = unfinished || generation > std::max(saveloop::LastSaved(end.out), last[name]);
            last[name] = generation;
        }
        cutShort += unfinished;
    }
    // The kills must have cut saves short, and the children must have saved at all.
    EXPECT_GT(cutShort, 0);
    EXPECT_GT(last["CrashSecond"], 0);
}

} // namespace
