// What the checkpoint at close, which empties a store's write-ahead log into its file when the last session
// closes, costs and what it buys, each against its pair measured in the same run:
// - what it costs a user who scripts `zelhost settings set`: 100 one-shot sets in a row, each a zelhost
//   process writing one key durably, on a store that each set leaves whole in its file (the set closes last),
//   against the same 100 sets on a store that another session holds open all along, so that no set empties
//   the log (SQLite itself still does at each 1,000 pages of log); counter "checkpoint_ratio". The session
//   held open also spares each set the rebuilding of the log's index below, so that the ratio is at most
//   what the checkpoint costs;
// - what it buys the next command: a first read of one key of a store whose log holds 1,000 one-key saves
//   at rest, which a reader must read back to index it, against the same read of a store whole in its file;
//   counter "log_at_rest_ratio".
// Each round runs the steps in another order (RotatedSteps.h).
#include "RotatedSteps.h"
#include "TestFiles.h"
#include "TestProcess.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using zelbenchsteps::RotatedSteps;
using zelbenchsteps::Step;

constexpr int kSets = 100;
// The saves of a log at rest: as many as fit before SQLite empties the log itself.
constexpr int kLogSaves = 990;

// One `zelhost settings set` of a key that takes 0 and 1.
bool Set(const zeltest::TempFolder& folder, const std::string& store, int value) {
    return zeltest::RunZelhost(folder,
                               {"--settings", store, "--admin", folder.File("admin.db"), "settings", "set",
                                "JR4HXNNOpen", "HXNNOpenEditabilityMode", std::to_string(value)})
               .exitCode == 0;
}

// kSets sets in a row, each changing the value; then whether the store's log holds frames, as expected.
bool Sets(const zeltest::TempFolder& folder, const std::string& store, bool logHoldsFrames) {
    for (int s = 0; s < kSets; ++s)
        if (!Set(folder, store, s % 2)) return false;
    std::error_code error;
    return (std::filesystem::file_size(store + "-wal", error) > 0) == logHoldsFrames && !error;
}

// A session that keeps the store open, as a dialog left open would: it has read the store through its log.
class HeldOpen {
public:
    explicit HeldOpen(const std::string& path) {
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_exec(db_, "SELECT count(*) FROM setting", nullptr, nullptr, nullptr);
    }
    ~HeldOpen() { sqlite3_close(db_); }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;

private:
    sqlite3* db_ = nullptr;
};

void BM_OneShotSetsWithCheckpointAtCloseAgainstWithout(benchmark::State& state) {
    const zeltest::TempFolder folder;
    const std::string alone = folder.File("alone.db"), held = folder.File("held.db");
    if (!Set(folder, alone, 1) || !Set(folder, held, 1)) state.SkipWithError("the stores were not made");
    const HeldOpen holder(held);
    RotatedSteps steps({
        {[&](int) { return Sets(folder, alone, false); },
         "a set left frames in the log of a store closed last"},
        {[&](int) { return Sets(folder, held, true); }, "a set emptied the log of a store held open"},
    });
    const Step &withCheckpoint = steps[0], &without = steps[1];
    steps.RunRoundsTimedBy(state, withCheckpoint);
    const auto rounds = state.iterations();
    state.counters["checkpoint_set_us"] = withCheckpoint.Micros(rounds) / kSets;
    state.counters["no_checkpoint_set_us"] = without.Micros(rounds) / kSets;
    state.counters["checkpoint_ratio"] = withCheckpoint.Micros(rounds) / without.Micros(rounds);
}

// A store left with its log at rest: kLogSaves one-key saves in its log, which no session emptied.
void LeaveLogAtRest(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    for (int s = 0; s < kLogSaves; ++s)
        sqlite3_exec(db,
                     ("UPDATE setting SET value = " + std::to_string(s % 2) +
                      " WHERE repository = 'JR4HXNNOpen' AND key = 'HXNNOpenEditabilityMode'")
                         .c_str(),
                     nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Opens the store as the first session does, reads the key and closes again, leaving the log as it was.
bool FirstRead(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_stmt* read = nullptr;
    bool found = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    found = found &&
            sqlite3_prepare_v2(db,
                               "SELECT value FROM setting WHERE repository = 'JR4HXNNOpen' AND key = "
                               "'HXNNOpenEditabilityMode'",
                               -1, &read, nullptr) == SQLITE_OK &&
            sqlite3_step(read) == SQLITE_ROW;
    sqlite3_finalize(read);
    sqlite3_close(db);
    return found;
}

void BM_FirstReadOfLogAtRestAgainstWholeFile(benchmark::State& state) {
    const zeltest::TempFolder folder;
    const std::string rest = folder.File("rest.db"), whole = folder.File("whole.db");
    if (!Set(folder, rest, 1) || !Set(folder, whole, 1)) state.SkipWithError("the stores were not made");
    LeaveLogAtRest(rest);
    std::error_code error;
    state.counters["log_bytes"] = static_cast<double>(std::filesystem::file_size(rest + "-wal", error));
    RotatedSteps steps({
        {[&](int) { return FirstRead(rest); }, "no value in the store with its log at rest"},
        {[&](int) { return FirstRead(whole); }, "no value in the whole store"},
    });
    const Step &atRest = steps[0], &inFile = steps[1];
    steps.RunRoundsTimedBy(state, atRest);
    const auto rounds = state.iterations();
    state.counters["log_at_rest_us"] = atRest.Micros(rounds);
    state.counters["whole_file_us"] = inFile.Micros(rounds);
    state.counters["log_at_rest_ratio"] = atRest.Micros(rounds) / inFile.Micros(rounds);
}

} // namespace

BENCHMARK(BM_OneShotSetsWithCheckpointAtCloseAgainstWithout)
    ->UseManualTime()
    ->Iterations(16)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstReadOfLogAtRestAgainstWholeFile)->UseManualTime()->Unit(benchmark::kMicrosecond);
