// SaveRepository against floors measured in the same iterations:
// - a durable save of a 16-key repository, every key changed, against a bare SQLite transaction writing the
//   same 16 rows into a store file of the same layout (counter "ratio"), and against one fdatasync of a file
//   of the store's size (counter "flush_ratio");
// - a save of 1 changed key of a 4,096-key repository against the bare transaction writing that one row
//   (counter "ratio").
#include "HostReset.h"
#include "TestFiles.h"
#include "ZELSysSettingRepository.h"
#include "zelbench/Settings.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::string KeyName(int k) {
    return "HXNNOpenKey" + std::to_string(k);
}

std::vector<std::string> KeyNames(int count) {
    std::vector<std::string> keys;
    for (int k = 0; k < count; ++k)
        keys.push_back(KeyName(k));
    return keys;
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

// One fdatasync of a file as large as the store, a byte of it changed first so that there is data to flush.
class SingleFlush {
public:
    SingleFlush(const std::string& path, std::uintmax_t size)
        : fd_(open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)) {
        const std::string block(4096, 'x');
        for (std::uintmax_t written = 0; written < size; written += block.size())
            if (write(fd_, block.data(), block.size()) < 0) break;
        fdatasync(fd_);
    }
    ~SingleFlush() { close(fd_); }
    bool Flush(int round) {
        const char byte = static_cast<char>(round);
        return pwrite(fd_, &byte, 1, 0) == 1 && fdatasync(fd_) == 0;
    }

private:
    int fd_;
};

double Micros(Clock::duration total, benchmark::IterationCount iterations) {
    return std::chrono::duration<double, std::micro>(total).count() / static_cast<double>(iterations);
}

// The stores of a save benchmark: the session's, with repository "JR4HXNNOpen" holding keys saved once,
// and a store of the same layout for the bare baseline.
struct SaveFixture {
    explicit SaveFixture(const std::vector<std::string>& keys) {
        // The baseline's file is a store made by the store itself, so both write the same layout.
        zelbench::OpenStores(folder.File("bare.db"), folder.File("bare-admin.db"), false);
        zelbench::OpenStores(folder.File("settings.db"), folder.File("admin.db"), false);
        repository = ZELSysSettingRepository::GetRepository("JR4HXNNOpen");
        int zero = 0;
        for (const std::string& key : keys)
            repository->WriteAttr(key.c_str(), &zero, 1);
        repository->SaveRepository(nullptr);
        bare.emplace(folder.File("bare.db"));
        bare->Write(keys, 0);
    }
    ~SaveFixture() { zeltest::ResetHost(); }
    zeltest::TempFolder folder;
    ZELSysSettingRepository* repository = nullptr;
    std::optional<BareTransaction> bare;
};

void BM_SaveRepositoryAgainstBareTransactionAndOneFlush(benchmark::State& state) {
    const std::vector<std::string> keys = KeyNames(16);
    SaveFixture fixture(keys);
    SingleFlush flush(fixture.folder.File("flushed"),
                      std::filesystem::file_size(fixture.folder.File("settings.db")));

    Clock::duration saveTotal{}, bareTotal{}, flushTotal{};
    int generation = 0;
    for (auto _ : state) {
        ++generation;
        const auto flushStart = Clock::now();
        if (!flush.Flush(generation)) state.SkipWithError("flush failed");
        const auto bareStart = Clock::now();
        if (!fixture.bare->Write(keys, generation)) state.SkipWithError("bare transaction failed");
        const auto saveStart = Clock::now();
        for (const std::string& key : keys)
            fixture.repository->WriteAttr(key.c_str(), &generation, 1);
        if (fixture.repository->SaveRepository(nullptr) < 0) state.SkipWithError("save failed");
        const auto saveEnd = Clock::now();
        flushTotal += bareStart - flushStart;
        bareTotal += saveStart - bareStart;
        saveTotal += saveEnd - saveStart;
        state.SetIterationTime(std::chrono::duration<double>(saveEnd - saveStart).count());
    }
    state.counters["flush_us"] = Micros(flushTotal, state.iterations());
    state.counters["bare_us"] = Micros(bareTotal, state.iterations());
    state.counters["save_us"] = Micros(saveTotal, state.iterations());
    state.counters["ratio"] = Micros(saveTotal, state.iterations()) / Micros(bareTotal, state.iterations());
    state.counters["flush_ratio"] =
        Micros(saveTotal, state.iterations()) / Micros(flushTotal, state.iterations());
}

void BM_SaveOneChangedKeyOf4096AgainstBareRow(benchmark::State& state) {
    const std::vector<std::string> keys = KeyNames(4096);
    SaveFixture fixture(keys);
    const std::vector<std::string> changed = {keys[keys.size() / 2]};

    Clock::duration saveTotal{}, bareTotal{};
    int generation = 0;
    for (auto _ : state) {
        ++generation;
        const auto bareStart = Clock::now();
        if (!fixture.bare->Write(changed, generation)) state.SkipWithError("bare transaction failed");
        const auto saveStart = Clock::now();
        fixture.repository->WriteAttr(changed[0].c_str(), &generation, 1);
        fixture.repository->Commit(0);
        if (fixture.repository->SaveRepository(nullptr) < 0) state.SkipWithError("save failed");
        const auto saveEnd = Clock::now();
        bareTotal += saveStart - bareStart;
        saveTotal += saveEnd - saveStart;
        state.SetIterationTime(std::chrono::duration<double>(saveEnd - saveStart).count());
    }
    state.counters["bare_us"] = Micros(bareTotal, state.iterations());
    state.counters["save_us"] = Micros(saveTotal, state.iterations());
    state.counters["ratio"] = Micros(saveTotal, state.iterations()) / Micros(bareTotal, state.iterations());
}

} // namespace

BENCHMARK(BM_SaveRepositoryAgainstBareTransactionAndOneFlush)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveOneChangedKeyOf4096AgainstBareRow)->UseManualTime()->Unit(benchmark::kMicrosecond);
