// SaveRepository of a 16-key repository, every key changed, against a bare SQLite transaction writing the
// same 16 rows into a store file of the same layout, both measured in the same iterations. The counter
// "ratio" is save time over bare time.
#include "HostReset.h"
#include "TestFiles.h"
#include "ZELSysSettingRepository.h"
#include "zelbench/Settings.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr int kKeys = 16;

std::string KeyName(int k) {
    return "HXNNOpenKey" + std::to_string(k);
}

// The bare baseline: one prepared upsert, one transaction per round, the store's own file settings.
class BareTransaction {
public:
    explicit BareTransaction(const std::string& path) {
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(db_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db_, "BEGIN IMMEDIATE", -1, &begin_, nullptr);
        sqlite3_prepare_v2(db_, "COMMIT", -1, &commit_, nullptr);
        sqlite3_prepare_v2(db_,
                           "INSERT INTO setting (repository, key, value) VALUES (?, ?, ?) "
                           "ON CONFLICT (repository, key) DO UPDATE SET value = excluded.value",
                           -1, &upsert_, nullptr);
    }
    ~BareTransaction() {
        for (sqlite3_stmt* stmt : {begin_, commit_, upsert_})
            sqlite3_finalize(stmt);
        sqlite3_close(db_);
    }
    bool Write(const std::vector<std::string>& keys, int value) {
        bool ok = Step(begin_);
        for (const std::string& key : keys) {
            sqlite3_bind_text(upsert_, 1, "JR4HXNNOpen", -1, SQLITE_STATIC);
            sqlite3_bind_text(upsert_, 2, key.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_int(upsert_, 3, value);
            ok = Step(upsert_) && ok;
        }
        return Step(commit_) && ok;
    }

private:
    static bool Step(sqlite3_stmt* stmt) {
        const bool done = sqlite3_step(stmt) == SQLITE_DONE;
        sqlite3_reset(stmt);
        return done;
    }
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

void BM_SaveRepositoryAgainstBareTransaction(benchmark::State& state) {
    const zeltest::TempFolder folder;
    // The baseline's file is a store made by the store itself, so both write the same layout.
    zelbench::OpenStores(folder.File("bare.db"), folder.File("bare-admin.db"), false);
    zelbench::OpenStores(folder.File("settings.db"), folder.File("admin.db"), false);
    BareTransaction bare(folder.File("bare.db"));
    ZELSysSettingRepository* repository = ZELSysSettingRepository::GetRepository("JR4HXNNOpen");
    std::vector<std::string> keys;
    for (int k = 0; k < kKeys; ++k)
        keys.push_back(KeyName(k));

    using Clock = std::chrono::steady_clock;
    Clock::duration saveTotal{}, bareTotal{};
    int generation = 0;
    for (auto _ : state) {
        ++generation;
        const auto bareStart = Clock::now();
        if (!bare.Write(keys, generation)) state.SkipWithError("bare transaction failed");
        const auto saveStart = Clock::now();
        for (const std::string& key : keys)
            repository->WriteAttr(key.c_str(), &generation, 1);
        if (repository->SaveRepository(nullptr) < 0) state.SkipWithError("save failed");
        const auto saveEnd = Clock::now();
        bareTotal += saveStart - bareStart;
        saveTotal += saveEnd - saveStart;
        state.SetIterationTime(std::chrono::duration<double>(saveEnd - saveStart).count());
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["bare_us"] = std::chrono::duration<double, std::micro>(bareTotal).count() / iterations;
    state.counters["save_us"] = std::chrono::duration<double, std::micro>(saveTotal).count() / iterations;
    state.counters["ratio"] =
        std::chrono::duration<double>(saveTotal).count() / std::chrono::duration<double>(bareTotal).count();
    zeltest::ResetHost();
}

} // namespace

BENCHMARK(BM_SaveRepositoryAgainstBareTransaction)->UseManualTime()->Unit(benchmark::kMicrosecond);
