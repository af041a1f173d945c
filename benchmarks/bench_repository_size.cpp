// One repository of 1,000,000 keys, against its floor or against a repository of 100 keys, each pair measured
// in the same iterations, their order turned round at each iteration so that neither always runs on a warm
// cache:
// - `zelhost settings get` of one key of the large repository over the same of the small one (counter
//   "get_ratio"), and `settings set` likewise ("set_ratio");
// - `zelhost settings list` of the large repository over the sqlite3 shell selecting its rows in order
//   ("list_ratio"), with list's peak resident size ("list_peak_kib");
// - `zelhost settings dump` of it over its list ("dump_ratio"), and `settings load` of that dump into the
//   store over its list ("load_ratio").
#include "TestFiles.h"
#include "TestProcess.h"
#include "zelbench/HostReset.h"
#include "zelbench/Settings.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kRepository = "Large";
constexpr int kLargeKeys = 1000000;
constexpr int kSmallKeys = 100;
constexpr const char* kKey = "Key0000050";

// A store that the store itself created, whose repository holds keys keys ("Key0000000" on, texts and
// integers in turn), filled by one statement. Answers the number of rows it holds.
int FillStore(const std::string& path, int keys) {
    zelbench::OpenStores(path, path + ".admin", false);
    zelbench::ResetHost();
    zelbench::CloseStores();
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const std::string fill =
        "PRAGMA synchronous = OFF; WITH RECURSIVE k(i) AS (SELECT 0 UNION ALL SELECT i + 1 "
        "FROM k WHERE i + 1 < " +
        std::to_string(keys) + ") INSERT INTO setting (repository, key, value) SELECT '" + kRepository +
        "', printf('Key%07d', i), CASE WHEN i % 2 THEN i ELSE printf('text %d', i) END "
        "FROM k";
    sqlite3_exec(db, fill.c_str(), nullptr, nullptr, nullptr);
    int rows = 0;
    sqlite3_exec(
        db, "SELECT count(*) FROM setting",
        [](void* count, int, char** values, char**) {
            *static_cast<int*>(count) = std::atoi(values[0]);
            return 0;
        },
        &rows, nullptr);
    sqlite3_close(db);
    return rows;
}

struct Stores {
    Stores() : smallKeys(FillStore(Small(), kSmallKeys)), largeKeys(FillStore(Large(), kLargeKeys)) {}
    std::string Small() const { return folder.File("small.db"); }
    std::string Large() const { return folder.File("large.db"); }
    zeltest::TempFolder folder;
    int smallKeys, largeKeys;
};

// A program run to its end; its time, the benchmark stopped when it failed.
Clock::duration Timed(benchmark::State& state, const std::function<zeltest::ProcessResult()>& run) {
    const auto start = Clock::now();
    const zeltest::ProcessResult result = run();
    const Clock::duration took = Clock::now() - start;
    if (result.exitCode != 0) state.SkipWithError(("a command failed: " + result.err).c_str());
    return took;
}

void BM_LargeRepository(benchmark::State& state) {
    static const Stores stores;
    if (stores.smallKeys != kSmallKeys || stores.largeKeys != kLargeKeys)
        state.SkipWithError("the stores were not filled");
    const zeltest::TempFolder home;
    const std::string dumped = home.File("dump.json");
    const auto on = [&](const std::string& store, std::vector<std::string> args) {
        args.insert(args.begin(), {"--settings", store, "--admin", store + ".admin"});
        return args;
    };
    const auto zelhost = [&](const std::string& store, const std::vector<std::string>& args) {
        return [&home, args = on(store, args)] { return zeltest::RunZelhost(home, args); };
    };
    const auto list = zelhost(stores.Large(), {"settings", "list", kRepository});
    const auto dump = zelhost(stores.Large(), {"settings", "dump", kRepository});
    const auto load = zelhost(stores.Large(), {"settings", "load", "--force", dumped});
    const auto select = [&] {
        return zeltest::RunProcess({"sqlite3", stores.Large(),
                                    std::string("SELECT key, value FROM setting WHERE repository = '") +
                                        kRepository + "' ORDER BY key"});
    };
    const auto get = [&](const std::string& store) {
        return zelhost(store, {"settings", "get", kRepository, kKey});
    };
    int generation = 0;
    const auto set = [&](const std::string& store) {
        return [&, store] {
            return zeltest::RunZelhost(home, on(store, {"settings", "set", "--force", kRepository, kKey,
                                                        std::to_string(generation)}));
        };
    };
    const zeltest::ProcessResult initial = dump();
    zeltest::WriteFile(dumped, initial.out);

    Clock::duration smallGet{}, largeGet{}, smallSet{}, largeSet{}, listed{}, selected{}, dumpedTime{},
        loaded{};
    // The steps, each a pair; an iteration runs them in turn from a step further on than the last one.
    const std::vector<std::function<void()>> steps{
        [&] { smallGet += Timed(state, get(stores.Small())); },
        [&] { largeGet += Timed(state, get(stores.Large())); },
        [&] { smallSet += Timed(state, set(stores.Small())); },
        [&] { largeSet += Timed(state, set(stores.Large())); },
        [&] { listed += Timed(state, list); },
        [&] { selected += Timed(state, select); },
        [&] { dumpedTime += Timed(state, dump); },
        [&] { loaded += Timed(state, load); },
    };
    std::size_t first = 0;
    for (auto _ : state) {
        ++generation;
        for (std::size_t i = 0; i < steps.size(); ++i)
            steps[(first + i) % steps.size()]();
        first = (first + 1) % steps.size();
    }
    // Measured apart, since the time that /usr/bin/time adds is none of list's.
    const long listPeak =
        zeltest::ZelhostPeakKib(home, on(stores.Large(), {"settings", "list", kRepository}));
    // The store as it was, for the next run: a set wrote the key.
    zeltest::RunZelhost(home, {"--settings", stores.Large(), "settings", "load", "--force", dumped});
    const double iterations = static_cast<double>(state.iterations());
    const auto ms = [&](Clock::duration total) {
        return std::chrono::duration<double, std::milli>(total).count() / iterations;
    };
    state.counters["small_get_ms"] = ms(smallGet);
    state.counters["large_get_ms"] = ms(largeGet);
    state.counters["get_ratio"] = ms(largeGet) / ms(smallGet);
    state.counters["set_ratio"] = ms(largeSet) / ms(smallSet);
    state.counters["list_ms"] = ms(listed);
    state.counters["select_ms"] = ms(selected);
    state.counters["list_ratio"] = ms(listed) / ms(selected);
    state.counters["list_peak_kib"] = static_cast<double>(listPeak);
    state.counters["dump_ms"] = ms(dumpedTime);
    state.counters["dump_ratio"] = ms(dumpedTime) / ms(listed);
    state.counters["load_ms"] = ms(loaded);
    state.counters["load_ratio"] = ms(loaded) / ms(listed);
}

} // namespace

BENCHMARK(BM_LargeRepository)->Unit(benchmark::kMillisecond)->Iterations(8);
