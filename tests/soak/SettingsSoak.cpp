// make soak: the settings stores tried for long, as a hostile or unlucky user would, with the counts of what
// went wrong. Not part of make check.
//
// - Kills during saves: the save loop killed at a random moment of its saves, in place in the user's store,
//   by publication of the administrator store, and while it creates a store, each while a reader who may
//   not write the administrator store reads it. A torn store is one that does not open, is damaged, or holds
//   a repository of mixed generations; a lost key is one that holds an older generation than the loop said
//   it saved. The saves in place and the publications run while a person keeps the dialog open on the store,
//   and after each kill the user's next session checks the stores; a false refusal is a session that calls
//   a store not valid while SQLite's own check reads it soundly.
// - Concurrent writers: processes that save keys of their own into one store at the same time, each in a
//   session that stays open, while the dialog is open on it and sessions come and go that check it; a lost
//   key is one that does not hold the last round its writer saved.
// - A site: 500 workstations' sessions at once while the administrator publishes the policy 100 times
//   (SiteSimulation.h); a torn reading is one that mixes publications, and each must be the publication in
//   place when its session began or one published meanwhile.
// - Lock paths: every path a user has to lift a lock, tried again and again on real stores; a bypass is a
//   try after which the lock, the administrator's value or the administrator store changed.
//
// usage: settings_soak [KILLS]    (KILLS: kills of each kind of save, 1000 by default)
#include "HeldOpenDialog.h"
#include "SaveLoopKill.h"
#include "SaveLoopLayout.h"
#include "SessionEnd.h"
#include "SiteSimulation.h"
#include "TestFiles.h"
#include "TestProcess.h"
#include "UserPaths.h"
#include "UserSessions.h"
#include "zelbench/HostReset.h"
#include "zelbench/Settings.h"

#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

constexpr int kWriters = 8;
constexpr int kWriterRounds = 200;
constexpr int kLockPathRounds = 20;
constexpr int kWorkstations = 500;
constexpr int kPublications = 100;

struct Counts {
    long kills = 0;
    long torn = 0;
    long lost = 0;
    long reads = 0;
    long readerFailures = 0;
    long readerTorn = 0;
    SessionCounts sessions; // the user's sessions beside the loop, the dialog held open among them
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
    // The stores of the user's sessions beside the loop: the store saved in place as their own, or the
    // published one as their administrator store.
    const std::string sessionUser = administrator ? folder->File("session.db") : user;
    const std::string sessionAdmin = administrator ? admin : folder->File("other-admin.db");
    Counts counts;
    std::unique_ptr<Reader> reader;
    UserSessions sessions(*folder, sessionUser, sessionAdmin);
    std::unique_ptr<HeldOpenDialog> dialog;
    // The dialog opens a store that a save has put in write-ahead-log mode, as a person's store is.
    const auto openDialog = [&] {
        sessions.Round();
        dialog = std::make_unique<HeldOpenDialog>(*folder, sessionUser, sessionAdmin);
    };
    if (!administrator) openDialog();
    std::uniform_int_distribution<int> delayUs(0, 30000);
    std::map<std::string, int> last;
    for (int round = 0; round < kills; ++round) {
        const int next = saveloop::NextGeneration(last);
        std::vector<std::string> args{store, std::to_string(next)};
        if (administrator) args.insert(args.begin(), "--admin");
        const zeltest::ProcessResult end =
            saveloop::KillSaveLoop(args, std::chrono::microseconds(delayUs(random)));
        if (end.signal != SIGKILL) {
            // A loop refused the store at its start is a session refused; anything else tore something.
            if (end.exitCode == 2 && JudgeFailure(end.err, {store}) == SessionEnd::FalseRefusal) {
                counts.sessions.Add(SessionEnd::FalseRefusal, end.err);
            } else {
                std::cerr << "the save loop ended by itself: " << end.err;
                ++counts.torn;
            }
            continue;
        }
        ++counts.kills;
        // The reader and the dialog start once the administrator store exists, from the first save on.
        if (administrator && !reader) {
            fs::permissions(admin, fs::perms(0644));
            reader = std::make_unique<Reader>(*folder);
            openDialog();
        }
        sessions.Round();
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
            counts.sessions.Add(SessionEnd::Ok, {});
        } catch (const zelbench::StoreError& error) {
            if (JudgeFailure(error.what(), {store}) == SessionEnd::FalseRefusal) {
                counts.sessions.Add(SessionEnd::FalseRefusal, error.what());
            } else {
                std::cerr << "round " << round << ": " << error.what() << "\n";
                ++counts.torn;
            }
        }
    }
    if (reader) reader->Stop(counts);
    if (dialog) {
        const zeltest::ProcessResult end = dialog->Close();
        counts.sessions.Add(EndOf(end, {sessionUser, sessionAdmin}), "the dialog: " + end.err);
    }
    sessions.CountLost();
    counts.sessions.Add(sessions.counts);
    counts.lost += sessions.lost;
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

struct WriterCounts {
    long lost = 0;
    SessionCounts sessions; // the writers, the dialog and the sessions that checked the store meanwhile
};

// Eight writers at once, each saving its own keys, while the dialog is open on the store and sessions check
// it one after the other; counts the keys that do not hold their writer's last and how the sessions ended.
// A writer that failed is a failed session, its keys not looked at.
WriterCounts ConcurrentWriters() {
    zeltest::TempFolder folder;
    const std::string store = folder.File("settings.db"), admin = store + ".admin";
    WriterCounts counts;
    UserSessions sessions(folder, store, admin);
    sessions.Round();
    HeldOpenDialog dialog(folder, store, admin);
    std::vector<std::unique_ptr<zeltest::Process>> writers;
    for (int id = 0; id < kWriters; ++id)
        writers.push_back(std::make_unique<zeltest::Process>(std::vector<std::string>{
            ZEL_SAVE_LOOP_PATH, "--writer", store, "w" + std::to_string(id), std::to_string(kWriterRounds)}));
    std::atomic<bool> writing{true};
    std::thread others([&] {
        while (writing)
            sessions.Round();
    });
    std::vector<bool> finished;
    for (auto& writer : writers) {
        const zeltest::ProcessResult end = writer->Finish();
        counts.sessions.Add(EndOf(end, {store}), end.err);
        finished.push_back(end.exitCode == 0);
    }
    writing = false;
    others.join();
    const zeltest::ProcessResult closed = dialog.Close();
    counts.sessions.Add(EndOf(closed, {store}), "the dialog: " + closed.err);
    sessions.CountLost();
    counts.sessions.Add(sessions.counts);
    counts.lost += sessions.lost;
    try {
        zelbench::ResetSettings();
        zelbench::OpenStores(store, admin, false);
    } catch (const zelbench::StoreError& error) {
        const SessionEnd end = JudgeFailure(error.what(), {store});
        counts.sessions.Add(end, error.what());
        if (end != SessionEnd::FalseRefusal) counts.lost += kWriters * (1 + saveloop::kKeys);
        return counts;
    }
    const zelbench::Repository repository("Writers");
    for (int id = 0; id < kWriters; ++id) {
        if (!finished[id]) continue;
        const std::string name = "w" + std::to_string(id);
        if (repository.Saved(name) != zelbench::SettingValue{kWriterRounds - 1}) ++counts.lost;
        for (int round = kWriterRounds - saveloop::kKeys; round < kWriterRounds; ++round)
            if (repository.Saved(saveloop::WriterKey(name, round)) != zelbench::SettingValue{round})
                ++counts.lost;
    }
    return counts;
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

// The counts of the sessions beside a loop, as the soak prints them.
std::string SessionsLine(const SessionCounts& counts) {
    return "; with a dialog open, sessions " + std::to_string(counts.sessions) + ", false refusals " +
           std::to_string(counts.falseRefusals) + ", failed " + std::to_string(counts.failed);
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
              << inPlace.torn << ", lost keys " << inPlace.lost << SessionsLine(inPlace.sessions)
              << std::endl;
    const Counts published = KillSaves(kills, true, random);
    std::cout << "kills during publications of the administrator store: " << published.kills
              << ", torn stores " << published.torn << ", lost keys " << published.lost
              << "; a reader who cannot write it: " << published.reads << " reads, "
              << published.readerFailures << " failures, " << published.readerTorn << " torn"
              << SessionsLine(published.sessions) << std::endl;
    const Counts created = KillCreations(kills / 5, random);
    std::cout << "kills during store creations: " << created.kills << ", torn stores " << created.torn
              << "; a reader: " << created.reads << " reads, " << created.readerFailures << " failures, "
              << created.readerTorn << " torn" << std::endl;
    const WriterCounts writers = ConcurrentWriters();
    std::cout << kWriters << " concurrent writers, " << kWriterRounds << " saves each: lost keys "
              << writers.lost << SessionsLine(writers.sessions) << std::endl;
    long tries = 0;
    const long bypasses = LockPaths(tries);
    std::cout << "lock paths: " << std::size(userpaths::kUserPaths) << " paths, " << tries
              << " tries, bypasses " << bypasses << std::endl;

    const auto siteStarted = std::chrono::steady_clock::now();
    const SiteCounts site = SimulateSite(kWorkstations, kPublications);
    std::cout << "a site of " << kWorkstations << " workstations: " << site.sessions << " sessions ("
              << site.mostAtOnce << " at once at most), failed " << site.failed << "; policy readings "
              << site.reads << ", torn " << site.torn << ", neither the old nor the new "
              << site.neitherOldNorNew << "; publications " << site.publications << " of " << kPublications
              << ", failed " << site.publicationFailures << " ("
              << std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() -
                                                                  siteStarted)
                     .count()
              << " s)" << std::endl;

    SessionCounts sessions;
    for (const SessionCounts* some : {&inPlace.sessions, &published.sessions, &writers.sessions})
        sessions.Add(*some);
    const long torn = inPlace.torn + published.torn + created.torn + published.readerTorn +
                      created.readerTorn + site.torn + site.neitherOldNorNew;
    const long lost = inPlace.lost + published.lost + writers.lost;
    const long failures = published.readerFailures + created.readerFailures + sessions.failed + site.failed +
                          site.publicationFailures;
    std::cout << "total: torn stores " << torn << ", lost keys " << lost << ", bypasses " << bypasses
              << ", false refusals " << sessions.falseRefusals << ", failures " << failures << " ("
              << std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started)
                     .count()
              << " s)" << std::endl;
    zelbench::ResetHost();
    return torn + lost + bypasses + sessions.falseRefusals + failures == 0 ? 0 : 1;
}
