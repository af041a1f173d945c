// One repository of 1,000,000 keys, against its floor or against a repository of 100 keys, each pair measured
// in the same iterations, their order turned round at each iteration so that neither always runs on a warm
// cache:
// - `settings get` as zelhost does it (the stores opened, one key read, the stores closed) on the large
//   repository over the small one (counter "get_ratio"), and `settings set` likewise ("set_ratio");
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

#include <algorithm>
#include <chrono>
#include <cstdio>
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

std::string KeyName(int k) {
    char name[16];
    std::snprintf(name, sizeof name, "Key%07d", k);
    return name;
}

// A store that the store itself created, whose repository holds keys keys, filled in one bulk transaction.
// Answers the number of rows it holds.
int FillStore(const std::string& path, int keys) {
    zelbench::OpenStores(path, path + ".admin", false);
    zelbench::ResetHost();
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous = OFF; BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO setting (repository, key, value) VALUES (?, ?, ?)", -1, &insert,
                       nullptr);
    for (int k = 0; k < keys; ++k) {
        const std::string key = KeyName(k);
        sqlite3_bind_text(insert, 1, kRepository, -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 2, key.c_str(), -1, SQLITE_TRANSIENT);
        if (k % 2)
            sqlite3_bind_int(insert, 3, k);
        else
            sqlite3_bind_text(insert, 3, ("text " + key).c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM setting", -1, &count, nullptr);
    const int rows = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : 0;
    sqlite3_finalize(count);
    sqlite3_close(db);
    zelbench::CloseStores();
    return rows;
}

struct Stores {
    Stores() : smallKeys(FillStore(Small(), kSmallKeys)), largeKeys(FillStore(Large(), kLargeKeys)) {}
    std::string Small() const { return folder.File("small.db"); }
    std::string Large() const { return folder.File("large.db"); }
    zeltest::TempFolder folder;
    int smallKeys, largeKeys;
};

// One command in this process on the store at path, as zelhost runs it: the stores opened, the work, the
// stores closed.
template <class Work> Clock::duration Command(const std::string& path, Work&& work) {
    const auto start = Clock::now();
    zelbench::OpenStores(path, path + ".admin", false);
    work(zelbench::Repository(kRepository));
    zelbench::CloseStores();
    return Clock::now() - start;
}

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
    const auto onLarge = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {"--settings", stores.Large(), "--admin", stores.Large() + ".admin"});
        return args;
    };
    const auto zelhost = [&](const std::vector<std::string>& args) {
        return [&home, args = onLarge(args)] { return zeltest::RunZelhost(home, args); };
    };
    const auto list = zelhost({"settings", "list", kRepository});
    const auto dump = zelhost({"settings", "dump", kRepository});
    const auto load = zelhost({"settings", "load", "--force", dumped});
    const auto select = [&] {
        return zeltest::RunProcess({"sqlite3", stores.Large(),
                                    std::string("SELECT key, value FROM setting WHERE repository = '") +
                                        kRepository + "' ORDER BY key"});
    };
    const zeltest::ProcessResult initial = dump();
    zeltest::WriteFile(dumped, initial.out);

    Clock::duration smallGet{}, largeGet{}, smallSet{}, largeSet{}, listed{}, selected{}, dumpedTime{},
        loaded{};
    int generation = 0;
    const auto get = [&](const zelbench::Repository& repository) {
        if (repository.Get(kKey) == zelbench::SettingValue{}) state.SkipWithError("no value");
    };
    const auto set = [&](const zelbench::Repository& repository) {
        if (!repository.Set(kKey, generation) || !repository.Save()) state.SkipWithError("save failed");
    };
    // The steps, each a pair; an iteration runs them in turn from a step further on than the last one.
    const std::vector<std::function<void()>> steps{
        [&] { smallGet += Command(stores.Small(), get); },
        [&] { largeGet += Command(stores.Large(), get); },
        [&] { smallSet += Command(stores.Small(), set); },
        [&] { largeSet += Command(stores.Large(), set); },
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
    const long listPeak = zeltest::ZelhostPeakKib(home, onLarge({"settings", "list", kRepository}));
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
    zelbench::ResetHost();
}

} // namespace

BENCHMARK(BM_LargeRepository)->Unit(benchmark::kMillisecond)->Iterations(8);
