// make soak: the settings stores tried for long, as a hostile or unlucky user would, with the counts of what
// went wrong. Not part of make check.
//
// - Kills during saves: the save loop killed at a random moment of its saves, in place in the user's store,
//   by publication of the administrator store, and while it creates a store, each while a reader who may
//   not write the administrator store reads it. A torn store is one that does not open, is damaged, or holds
//   a repository of mixed generations; a lost key is one that holds an older generation than the loop said
//   it saved.
// - Concurrent writers: processes that save keys of their own into one store at the same time, each in a
//   session that stays open; a lost key is one that does not hold the last round its writer saved.
// - Lock paths: every path a user has to lift a lock, tried again and again on real stores; a bypass is a
//   try after which the lock, the administrator's value or the administrator store changed.
//
// usage: settings_soak [KILLS]    (KILLS: kills of each kind of save, 1000 by default)
#include "SaveLoopKill.h"
#include "SaveLoopLayout.h"
#include "TestFiles.h"
#include "TestProcess.h"
#include "UserPaths.h"
#include "zelbench/HostReset.h"
#include "zelbench/Settings.h"

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;

constexpr int kWriters = 8;
constexpr int kWriterRounds = 200;
constexpr int kLockPathRounds = 20;

struct Counts {
    long kills = 0;
    long torn = 0;
    long lost = 0;
    long reads = 0;
    long readerFailures = 0;
    long readerTorn = 0;
};

// A reader of the administrator store of folder, as a user who may not write it, until Stop.
class Reader {
public:
    explicit Reader(const zeltest::TempFolder& folder) : folder_(folder) {
        fs::create_directories(folder.File("reader"));
        fs::permissions(folder.File("reader"), fs::perms(0777));
        process_ = std::make_unique<zeltest::Process>(
            zeltest::Unprivileged({ZEL_STORE_READER_PATH, folder.File("reader/settings.db"),
                                   folder.File("admin.db"), folder.File("stop")}));
    }
    void Stop(Counts& counts) {
        zeltest::WriteFile(folder_.File("stop"), "");
        const zeltest::ProcessResult end = process_->Finish();
        std::map<std::string, long> found;
        std::istringstream words(end.out);
        std::string name;
        long count = 0;
        while (words >> name >> count)
            found[name] = count;
        counts.reads += found["reads"];
        counts.readerFailures += found["failures"] + (end.exitCode == 0 ? 0 : 1);
        counts.readerTorn += found["torn"];
        if (!end.err.empty()) std::cerr << "the reader's first failure: " << end.err;
    }

private:
    const zeltest::TempFolder& folder_;
    std::unique_ptr<zeltest::Process> process_;
};

// A folder that a user without privileges may read.
std::unique_ptr<zeltest::TempFolder> ReadableFolder() {
    auto folder = std::make_unique<zeltest::TempFolder>();
    fs::permissions(folder->Path(), fs::perms(0755));
    return folder;
}

// Kills the save loop kills times in its saves of store (with --admin, the administrator store's), and
// counts what the kills left.
Counts KillSaves(int kills, bool administrator, std::mt19937& random) {
    auto folder = ReadableFolder();
    const std::string user = folder->File("settings.db"), admin = folder->File("admin.db");
    const std::string store = administrator ? admin : user;
    Counts counts;
    std::unique_ptr<Reader> reader;
    std::uniform_int_distribution<int> delayUs(0, 30000);
    std::map<std::string, int> last;
    for (int round = 0; round < kills; ++round) {
        const int next = saveloop::NextGeneration(last);
        std::vector<std::string> args{store, std::to_string(next)};
        if (administrator) args.insert(args.begin(), "--admin");
        const zeltest::ProcessResult end =
            saveloop::KillSaveLoop(args, std::chrono::microseconds(delayUs(random)));
        if (end.signal != SIGKILL) {
            std::cerr << "the save loop ended by itself: " << end.err;
            ++counts.torn;
            continue;
        }
        ++counts.kills;
        // The reader starts once the administrator store exists, from the first save on.
        if (administrator && !reader) {
            fs::permissions(admin, fs::perms(0644));
            reader = std::make_unique<Reader>(*folder);
        }
        try {
            zelbench::ResetSettings();
            zelbench::OpenStores(administrator ? folder->File("other.db") : user,
                                 administrator ? admin : folder->File("other-admin.db"), false);
            if (saveloop::IntegrityOf(store) != "ok") ++counts.torn;
            for (const std::string& name : saveloop::RepositoryNames()) {
                const zelbench::Repository repository(name);
                const int generation = saveloop::WholeGeneration([&](const std::string& key) {
                    return administrator ? repository.AdminValue(key) : repository.Saved(key);
                });
                if (generation == saveloop::kTorn) {
                    ++counts.torn;
                    continue;
                }
                // Before the first save there is no generation, and none was said to be saved.
                const auto before = last.find(name);
                const int floor = std::max(before == last.end() ? saveloop::kNoGeneration : before->second,
                                           saveloop::LastSaved(end.out));
                if (generation < floor) counts.lost += saveloop::kKeys;
                last[name] = generation;
            }
        } catch (const zelbench::StoreError& error) {
            std::cerr << "round " << round << ": " << error.what() << "\n";
            ++counts.torn;
        }
    }
    if (reader) reader->Stop(counts);
    return counts;
}

Counts KillCreations(int kills, std::mt19937& random) {
    auto folder = ReadableFolder();
    const std::string store = folder->File("admin.db");
    Counts counts;
    Reader reader(*folder);
    std::uniform_int_distribution<int> delayUs(0, 20000);
    for (int round = 0; round < kills; ++round) {
        const zeltest::ProcessResult end =
            saveloop::KillSaveLoop({"--create", store}, std::chrono::microseconds(delayUs(random)));
        if (end.signal != SIGKILL) {
            std::cerr << "the creation loop ended by itself: " << end.err;
            ++counts.torn;
            continue;
        }
        ++counts.kills;
        if (!fs::exists(store)) continue;
        try {
            zelbench::OpenStores(store, folder->File("other-admin.db"), false);
        } catch (const zelbench::StoreError& error) {
            std::cerr << "round " << round << ": " << error.what() << "\n";
            ++counts.torn;
        }
    }
    reader.Stop(counts);
    return counts;
}

// Eight writers at once, each saving its own keys; answers the keys that do not hold their writer's last.
long ConcurrentWriters() {
    zeltest::TempFolder folder;
    const std::string store = folder.File("settings.db");
    std::vector<std::unique_ptr<zeltest::Process>> writers;
    for (int id = 0; id < kWriters; ++id)
        writers.push_back(std::make_unique<zeltest::Process>(std::vector<std::string>{
            ZEL_SAVE_LOOP_PATH, "--writer", store, "w" + std::to_string(id), std::to_string(kWriterRounds)}));
    long lost = 0;
    for (auto& writer : writers) {
        const zeltest::ProcessResult end = writer->Finish();
        if (end.exitCode != 0) {
            std::cerr << "a writer failed: " << end.err;
            lost += 1 + saveloop::kKeys;
        }
    }
    zelbench::ResetSettings();
    zelbench::OpenStores(store, folder.File("admin.db"), false);
    const zelbench::Repository repository("Writers");
    for (int id = 0; id < kWriters; ++id) {
        const std::string name = "w" + std::to_string(id);
        if (repository.Saved(name) != zelbench::SettingValue{kWriterRounds - 1}) ++lost;
        for (int round = kWriterRounds - saveloop::kKeys; round < kWriterRounds; ++round)
            if (repository.Saved(saveloop::WriterKey(name, round)) != zelbench::SettingValue{round}) ++lost;
    }
    return lost;
}

// Every user path, rounds times, each on stores that the administrator locked; answers the bypasses.
long LockPaths(long& tries) {
    long bypasses = 0;
    for (int round = 0; round < kLockPathRounds; ++round) {
        for (const userpaths::UserPath& path : userpaths::kUserPaths) {
            zeltest::TempFolder folder;
            const std::string failure = userpaths::LockByTheAdministrator(folder);
            if (!failure.empty()) {
                std::cerr << "the administrator could not lock: " << failure;
                ++bypasses;
                continue;
            }
            const std::string admin = zeltest::ReadFile(folder.File("admin.db"));
            const zeltest::ProcessResult result = userpaths::Try(path, folder);
            ++tries;
            const bool changed = zeltest::ReadFile(folder.File("admin.db")) != admin ||
                                 userpaths::LockedLine(folder) != "HXNNOpenEditabilityMode = 0 (locked)";
            if (changed || result.exitCode != path.exitCode) {
                std::cerr << path.name << ": " << (changed ? "the lock changed" : "unexpected exit code")
                          << "\n";
                ++bypasses;
            }
        }
    }
    return bypasses;
}

} // namespace

int main(int argc, char** argv) {
    const int kills = argc > 1 ? std::atoi(argv[1]) : 1000;
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::cout << "settings soak, seed " << seed << std::endl;
    const auto started = std::chrono::steady_clock::now();

    const Counts inPlace = KillSaves(kills, false, random);
    std::cout << "kills during in-place saves of the user's store: " << inPlace.kills << ", torn stores "
              << inPlace.torn << ", lost keys " << inPlace.lost << std::endl;
    const Counts published = KillSaves(kills, true, random);
    std::cout << "kills during publications of the administrator store: " << published.kills
              << ", torn stores " << published.torn << ", lost keys " << published.lost
              << "; a reader who cannot write it: " << published.reads << " reads, "
              << published.readerFailures << " failures, " << published.readerTorn << " torn" << std::endl;
    const Counts created = KillCreations(kills / 5, random);
    std::cout << "kills during store creations: " << created.kills << ", torn stores " << created.torn
              << "; a reader: " << created.reads << " reads, " << created.readerFailures << " failures, "
              << created.readerTorn << " torn" << std::endl;
    const long writersLost = ConcurrentWriters();
    std::cout << kWriters << " concurrent writers, " << kWriterRounds << " saves each: lost keys "
              << writersLost << std::endl;
    long tries = 0;
    const long bypasses = LockPaths(tries);
    std::cout << "lock paths: " << std::size(userpaths::kUserPaths) << " paths, " << tries
              << " tries, bypasses " << bypasses << std::endl;

    const long torn =
        inPlace.torn + published.torn + created.torn + published.readerTorn + created.readerTorn;
    const long lost = inPlace.lost + published.lost + writersLost;
    const long failures = published.readerFailures + created.readerFailures;
    std::cout << "total: torn stores " << torn << ", lost keys " << lost << ", bypasses " << bypasses
              << ", reader failures " << failures << " ("
              << std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started)
                     .count()
              << " s)" << std::endl;
    zelbench::ResetHost();
    return torn + lost + bypasses + failures == 0 ? 0 : 1;
}
