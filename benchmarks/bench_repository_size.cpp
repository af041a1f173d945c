// One repository of 1,000,000 keys, against its floor or against a repository of 100 keys, each pair measured
// in the same rounds, each round in an order of its own (RotatedSteps.h):
// - `zelhost settings get` of one key of the large repository over the same of the small one (counter
//   "get_ratio"), and `settings set` likewise ("set_ratio");
// - `zelhost settings list` of the large repository over the sqlite3 shell selecting its rows in order
//   ("list_ratio"), with list's peak resident size ("list_peak_kib");
// - `zelhost settings dump` of it over its list ("dump_ratio"), and `settings load` of that dump into the
//   store over its list ("load_ratio").
#include "RotatedSteps.h"
#include "TestFiles.h"
#include "TestProcess.h"
#include "zelbench/HostReset.h"
#include "zelbench/Settings.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using zelbenchsteps::RotatedSteps;
using zelbenchsteps::Step;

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
    // Each a program run to its end: true when it succeeded.
    const auto zelhost = [&](const std::string& store, const std::vector<std::string>& args) {
        return [&home, args = on(store, args)](int) { return zeltest::RunZelhost(home, args).exitCode == 0; };
    };
    const auto get = [&](const std::string& store) {
        return zelhost(store, {"settings", "get", kRepository, kKey});
    };
    // Each round sets a value that the store does not hold yet.
    const auto set = [&](const std::string& store) {
        return [&home, on, store](int round) {
            return zeltest::RunZelhost(home, on(store, {"settings", "set", "--force", kRepository, kKey,
                                                        std::to_string(round)}))
                       .exitCode == 0;
        };
    };
    const auto select = [&](int) {
        return zeltest::RunProcess({"sqlite3", stores.Large(),
                                    std::string("SELECT key, value FROM setting WHERE repository = '") +
                                        kRepository + "' ORDER BY key"})
                   .exitCode == 0;
    };
    zeltest::WriteFile(dumped,
                       zeltest::RunZelhost(home, on(stores.Large(), {"settings", "dump", kRepository})).out);
    RotatedSteps steps({
        {get(stores.Small()), "get failed"},
        {get(stores.Large()), "get failed"},
        {set(stores.Small()), "set failed"},
        {set(stores.Large()), "set failed"},
        {zelhost(stores.Large(), {"settings", "list", kRepository}), "list failed"},
        {select, "sqlite3 failed"},
        {zelhost(stores.Large(), {"settings", "dump", kRepository}), "dump failed"},
        {zelhost(stores.Large(), {"settings", "load", "--force", dumped}), "load failed"},
    });
    const Step &smallGet = steps[0], &largeGet = steps[1], &smallSet = steps[2], &largeSet = steps[3],
               &list = steps[4], &selected = steps[5], &dump = steps[6], &load = steps[7];
    for (auto _ : state)
        steps.RunRound(state);
    // Measured apart, since the time that /usr/bin/time adds is none of list's.
    const long listPeak =
        zeltest::ZelhostPeakKib(home, on(stores.Large(), {"settings", "list", kRepository}));
    // The store as it was, for the next run: a set wrote the key.
    zeltest::RunZelhost(home, on(stores.Large(), {"settings", "load", "--force", dumped}));
    const auto rounds = state.iterations();
    const auto ms = [&](const Step& step) { return step.Micros(rounds) / 1000; };
    state.counters["small_get_ms"] = ms(smallGet);
    state.counters["large_get_ms"] = ms(largeGet);
    state.counters["get_ratio"] = ms(largeGet) / ms(smallGet);
    state.counters["set_ratio"] = ms(largeSet) / ms(smallSet);
    state.counters["list_ms"] = ms(list);
    state.counters["select_ms"] = ms(selected);
    state.counters["list_ratio"] = ms(list) / ms(selected);
    state.counters["list_peak_kib"] = static_cast<double>(listPeak);
    state.counters["dump_ms"] = ms(dump);
    state.counters["dump_ratio"] = ms(dump) / ms(list);
    state.counters["load_ms"] = ms(load);
    state.counters["load_ratio"] = ms(load) / ms(list);
}

} // namespace

BENCHMARK(BM_LargeRepository)->Unit(benchmark::kMillisecond)->Iterations(8);
