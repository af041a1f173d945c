// What `zelhost settings get` and `settings set` do (open the stores, read one key, or write one key and
// save, then close the stores) on a store of 1,000,000 keys against the same on a store of 100 keys, both
// measured in the same iterations. The counters "get_ratio" and "save_ratio" are the large store's time over
// the small one's. The large store is filled once per run, in one bulk transaction. Each round runs every
// step once, in an order of its own (RotatedSteps.h).
#include "RotatedSteps.h"
#include "TestFiles.h"
#include "zelbench/HostReset.h"
#include "zelbench/Settings.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>

namespace {

using zelbenchsteps::RotatedSteps;
using zelbenchsteps::Step;

constexpr int kKeysPerRepository = 100;
constexpr int kLargeKeys = 1000000;
constexpr const char* kRepository = "JR4HXNNOpen";
constexpr const char* kKey = "Key050";

std::string KeyName(int k) {
    char name[16];
    std::snprintf(name, sizeof name, "Key%03d", k);
    return name;
}

// A store that the store itself created, filled with repositories of kKeysPerRepository keys each, the
// benchmark's repository among them. Answers the number of keys it holds.
int FillStore(const std::string& path, int repositories) {
    zelbench::OpenStores(path, path + ".admin", false);
    zelbench::ResetHost();
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous = OFF; BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO setting (repository, key, value) VALUES (?, ?, ?)", -1, &insert,
                       nullptr);
    const auto fill = [&](const std::string& repository) {
        for (int k = 0; k < kKeysPerRepository; ++k) {
            const std::string key = KeyName(k);
            sqlite3_bind_text(insert, 1, repository.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, key.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 3, k);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
    };
    fill(kRepository);
    for (int r = 1; r < repositories; ++r) {
        char name[24];
        std::snprintf(name, sizeof name, "Repository%06d", r);
        fill(name);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM setting", -1, &count, nullptr);
    const int keys = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : 0;
    sqlite3_finalize(count);
    sqlite3_close(db);
    return keys;
}

struct Stores {
    Stores()
        : smallKeys(FillStore(Small(), 1)), largeKeys(FillStore(Large(), kLargeKeys / kKeysPerRepository)) {}
    std::string Small() const { return folder.File("small.db"); }
    std::string Large() const { return folder.File("large.db"); }
    zeltest::TempFolder folder;
    int smallKeys, largeKeys;
};

const Stores& TheStores() {
    static const Stores stores;
    return stores;
}

// One command on the store at path, as zelhost runs it: the stores opened, the work, the stores closed (which
// empties the write-ahead log of a save into the file). Answers false when the work failed.
template <class Work> bool Command(const std::string& path, Work&& work) {
    zelbench::OpenStores(path, path + ".admin", false);
    const bool done = work(zelbench::Repository(kRepository));
    zelbench::CloseStores();
    return done;
}

void BM_LargeStoreAgainstSmall(benchmark::State& state) {
    const Stores& stores = TheStores();
    if (stores.smallKeys != kKeysPerRepository || stores.largeKeys != kLargeKeys)
        state.SkipWithError("the stores were not filled");
    const auto get = [](const zelbench::Repository& repository) {
        return repository.Get(kKey) != zelbench::SettingValue{};
    };
    // Each round saves a value that the store does not hold yet.
    const auto save = [](int round) {
        return [round](const zelbench::Repository& repository) {
            return repository.Set(kKey, round) && repository.Save();
        };
    };
    RotatedSteps steps({
        {[&](int) { return Command(stores.Small(), get); }, "no value"},
        {[&](int) { return Command(stores.Large(), get); }, "no value"},
        {[&](int round) { return Command(stores.Small(), save(round)); }, "save failed"},
        {[&](int round) { return Command(stores.Large(), save(round)); }, "save failed"},
    });
    const Step &smallGet = steps[0], &largeGet = steps[1], &smallSave = steps[2], &largeSave = steps[3];
    for (auto _ : state)
        steps.RunRound(state);
    const auto rounds = state.iterations();
    state.counters["small_get_us"] = smallGet.Micros(rounds);
    state.counters["large_get_us"] = largeGet.Micros(rounds);
    state.counters["small_save_us"] = smallSave.Micros(rounds);
    state.counters["large_save_us"] = largeSave.Micros(rounds);
    state.counters["get_ratio"] = largeGet.Micros(rounds) / smallGet.Micros(rounds);
    state.counters["save_ratio"] = largeSave.Micros(rounds) / smallSave.Micros(rounds);
    zelbench::ResetHost();
}

} // namespace

BENCHMARK(BM_LargeStoreAgainstSmall)->Unit(benchmark::kMicrosecond);
