// SaveRepository against floors measured in the same iterations:
// - a durable save of a 16-key repository, every key changed, against a bare SQLite transaction writing the
//   same 16 rows into a store file of the same layout and journal, a write-ahead log (counter "ratio"),
//   against the same bare transaction with a rollback journal, as every save was written before the log
//   (counter "rollback_ratio"), and against one fdatasync of a file of the store's size ("flush_ratio");
// - a save of 1 changed key of a 4,096-key repository against the bare transaction writing that one row
//   (counter "ratio").
// Each round runs every step once, in an order of its own (RotatedSteps.h).
#include "RotatedSteps.h"
#include "TestFiles.h"
#include "ZELSysSettingRepository.h"
#include "zelbench/HostReset.h"
#include "zelbench/Settings.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using zelbenchsteps::RotatedSteps;
using zelbenchsteps::Step;

std::string KeyName(int k) {
    return "HXNNOpenKey" + std::to_string(k);
}

std::vector<std::string> KeyNames(int count) {
    std::vector<std::string> keys;
    for (int k = 0; k < count; ++k)
        keys.push_back(KeyName(k));
    return keys;
}

enum class Journal { Rollback, WriteAheadLog };

// The bare baseline: one prepared upsert, one transaction per round, the store's own file settings.
class BareTransaction {
public:
    BareTransaction(const std::string& path, Journal journal) {
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(db_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
        sqlite3_exec(db_,
                     journal == Journal::WriteAheadLog ? "PRAGMA journal_mode = WAL"
                                                       : "PRAGMA journal_mode = DELETE",
                     nullptr, nullptr, nullptr);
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

// The stores of a save benchmark: the session's, with repository "JR4HXNNOpen" holding keys saved once,
// and stores of the same layout for the bare baselines, one for each journal.
struct SaveFixture {
    explicit SaveFixture(const std::vector<std::string>& keys) {
        // The baselines' files are stores made by the store itself, so that all write the same layout.
        for (const char* name : {"bare.db", "bare-rollback.db"})
            zelbench::OpenStores(folder.File(name), folder.File("bare-admin.db"), false);
        zelbench::OpenStores(folder.File("settings.db"), folder.File("admin.db"), false);
        repository = ZELSysSettingRepository::GetRepository("JR4HXNNOpen");
        int zero = 0;
        for (const std::string& key : keys)
            repository->WriteAttr(key.c_str(), &zero, 1);
        repository->SaveRepository(nullptr);
        bare.emplace(folder.File("bare.db"), Journal::WriteAheadLog);
        bare->Write(keys, 0);
        rollback.emplace(folder.File("bare-rollback.db"), Journal::Rollback);
        rollback->Write(keys, 0);
    }
    ~SaveFixture() { zelbench::ResetHost(); }
    zeltest::TempFolder folder;
    ZELSysSettingRepository* repository = nullptr;
    std::optional<BareTransaction> bare, rollback;
};

void BM_SaveRepositoryAgainstBareTransactionAndOneFlush(benchmark::State& state) {
    const std::vector<std::string> keys = KeyNames(16);
    SaveFixture fixture(keys);
    SingleFlush flush(fixture.folder.File("flushed"),
                      std::filesystem::file_size(fixture.folder.File("settings.db")));
    RotatedSteps steps({
        {[&](int round) {
             for (const std::string& key : keys)
                 fixture.repository->WriteAttr(key.c_str(), &round, 1);
             return fixture.repository->SaveRepository(nullptr) >= 0;
         },
         "save failed"},
        {[&](int round) { return fixture.bare->Write(keys, round); }, "bare transaction failed"},
        {[&](int round) { return fixture.rollback->Write(keys, round); }, "bare transaction failed"},
        {[&](int round) { return flush.Flush(round); }, "flush failed"},
    });
    const Step &save = steps[0], &bare = steps[1], &rollback = steps[2], &flushed = steps[3];
    steps.RunRoundsTimedBy(state, save);
    const auto rounds = state.iterations();
    state.counters["flush_us"] = flushed.Micros(rounds);
    state.counters["bare_us"] = bare.Micros(rounds);
    state.counters["rollback_us"] = rollback.Micros(rounds);
    state.counters["save_us"] = save.Micros(rounds);
    state.counters["ratio"] = save.Micros(rounds) / bare.Micros(rounds);
    state.counters["rollback_ratio"] = save.Micros(rounds) / rollback.Micros(rounds);
    state.counters["flush_ratio"] = save.Micros(rounds) / flushed.Micros(rounds);
}

void BM_SaveOneChangedKeyOf4096AgainstBareRow(benchmark::State& state) {
    const std::vector<std::string> keys = KeyNames(4096);
    SaveFixture fixture(keys);
    const std::vector<std::string> changed = {keys[keys.size() / 2]};
    RotatedSteps steps({
        {[&](int round) {
             fixture.repository->WriteAttr(changed[0].c_str(), &round, 1);
             fixture.repository->Commit(0);
             return fixture.repository->SaveRepository(nullptr) >= 0;
         },
         "save failed"},
        {[&](int round) { return fixture.bare->Write(changed, round); }, "bare transaction failed"},
    });
    const Step &save = steps[0], &bare = steps[1];
    steps.RunRoundsTimedBy(state, save);
    const auto rounds = state.iterations();
    state.counters["bare_us"] = bare.Micros(rounds);
    state.counters["save_us"] = save.Micros(rounds);
    state.counters["ratio"] = save.Micros(rounds) / bare.Micros(rounds);
}

} // namespace

BENCHMARK(BM_SaveRepositoryAgainstBareTransactionAndOneFlush)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveOneChangedKeyOf4096AgainstBareRow)->UseManualTime()->Unit(benchmark::kMicrosecond);
