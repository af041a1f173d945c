#include "SettingStore.h"

#include "StoreSchema.h"
#include "zelrecords/Settings.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace standin::settings {

namespace fs = std::filesystem;

namespace {

// Long enough for another session's save to finish; a save is a handful of rows.
constexpr int kBusyTimeoutMs = 10000;

[[noreturn]] void ThrowInvalid(const std::string& path, const std::string& problem) {
    throw zelrecords::StoreError(path, "settings store " + path + " is not a valid store: " + problem +
                                           "; the file was left as it was");
}

[[noreturn]] void ThrowUnopenable(const std::string& path, const std::string& reason) {
    throw zelrecords::StoreError(path, "settings store " + path + " cannot be opened: " + reason);
}

SqliteConnection OpenDatabase(const std::string& path, int flags) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    SqliteConnection connection(db);
    if (rc != SQLITE_OK) {
        std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        if (db && sqlite3_system_errno(db) != 0)
            reason += std::string(" (") + std::strerror(sqlite3_system_errno(db)) + ")";
        ThrowUnopenable(path, reason);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    return connection;
}

// A crash in the middle of a save leaves a journal that a read-only connection cannot play back; a
// read-write connection does so on its first read, restoring the file as it was before that save.
void RecoverInterruptedSave(const std::string& path) {
    ExecuteSql(OpenDatabase(path, SQLITE_OPEN_READWRITE).Get(), "SELECT count(*) FROM sqlite_schema");
}

// A read-only connection to an existing file, validated.
SqliteConnection OpenValidated(const std::string& path) {
    for (bool recovered = false;; recovered = true) {
        SqliteConnection connection = OpenDatabase(path, SQLITE_OPEN_READONLY);
        try {
            const std::string problem = SchemaProblem(connection.Get());
            if (!problem.empty()) ThrowInvalid(path, problem);
            return connection;
        } catch (const SqliteError& error) {
            if (error.Code() != SQLITE_READONLY_ROLLBACK || recovered) ThrowUnopenable(path, error.what());
        }
        connection = SqliteConnection(nullptr);
        try {
            RecoverInterruptedSave(path);
        } catch (const SqliteError& error) {
            ThrowUnopenable(path, std::string("an interrupted save needs recovery: ") + error.what());
        }
    }
}

// A read-write connection; a missing or empty file becomes a new store.
SqliteConnection OpenWritable(const std::string& path, bool isNew) {
    if (isNew) {
        std::error_code error;
        const fs::path parent = fs::path(path).parent_path();
        if (!parent.empty()) fs::create_directories(parent, error);
        if (error)
            ThrowUnopenable(path, "cannot create its folder " + parent.string() + ": " + error.message());
    } else {
        OpenValidated(path);
    }
    SqliteConnection connection =
        OpenDatabase(path, SQLITE_OPEN_READWRITE | (isNew ? SQLITE_OPEN_CREATE : 0));
    try {
        if (isNew) {
            ExecuteSql(connection.Get(), "PRAGMA journal_mode = DELETE; BEGIN IMMEDIATE");
            CreateSchemaIfEmpty(connection.Get());
            ExecuteSql(connection.Get(), "COMMIT");
            // Another session may have created the file meanwhile, or put something else there.
            const std::string problem = SchemaProblem(connection.Get());
            if (!problem.empty()) ThrowInvalid(path, problem);
        }
        ExecuteSql(connection.Get(), "PRAGMA synchronous = FULL");
    } catch (const SqliteError& error) {
        ThrowUnopenable(path, error.what());
    }
    return connection;
}

// The statements on one value table, prepared once per store.
struct TableStatements {
    TableStatements(sqlite3* db, const std::string& table)
        : load(db, "SELECT key, value FROM " + table + " WHERE repository = ?"),
          read(db, "SELECT value FROM " + table + " WHERE repository = ? AND key = ?"),
          upsert(db, "INSERT INTO " + table +
                         " (repository, key, value) VALUES (?, ?, ?) "
                         "ON CONFLICT (repository, key) DO UPDATE SET value = excluded.value"),
          remove(db, "DELETE FROM " + table + " WHERE repository = ? AND key = ?") {}
    SqliteStatement load, read, upsert, remove;
};

} // namespace

struct SettingStore::Statements {
    explicit Statements(sqlite3* db)
        : begin(db, "BEGIN IMMEDIATE"), commit(db, "COMMIT"), rollback(db, "ROLLBACK"),
          setting(db, "setting"), preference(db, "preference"),
          insertIfNone(db, "INSERT OR IGNORE INTO setting (repository, key, value) VALUES (?, ?, ?)"),
          locks(db, "SELECT key FROM setting_lock WHERE repository = ?"),
          lock(db, "INSERT OR IGNORE INTO setting_lock (repository, key) VALUES (?, ?)"),
          unlock(db, "DELETE FROM setting_lock WHERE repository = ? AND key = ?"),
          names(db, "SELECT repository FROM setting UNION SELECT repository FROM setting_lock ORDER BY 1") {}

    TableStatements& Of(Table table) { return table == Table::Setting ? setting : preference; }

    SqliteStatement begin, commit, rollback;
    TableStatements setting, preference;
    SqliteStatement insertIfNone, locks, lock, unlock, names;
};

std::unique_ptr<SettingStore> SettingStore::Open(const std::string& path, Access access) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    const bool exists = fs::exists(status);
    if (exists && !fs::is_regular_file(status)) ThrowUnopenable(path, "it is not a regular file");
    if (!exists && access == Access::ReadOnly) return nullptr;
    const bool isNew = !exists || fs::file_size(path, error) == 0;

    SqliteConnection connection =
        access == Access::ReadWrite ? OpenWritable(path, isNew) : OpenValidated(path);
    return std::unique_ptr<SettingStore>(
        new SettingStore(path, access == Access::ReadWrite, std::move(connection)));
}

SettingStore::SettingStore(std::string path, bool writable, SqliteConnection connection)
    : path_(std::move(path)), writable_(writable), connection_(std::move(connection)) {
    try {
        statements_ = std::make_unique<Statements>(connection_.Get());
    } catch (const SqliteError& error) {
        ThrowUnopenable(path_, error.what());
    }
}

SettingStore::~SettingStore() = default;

template <class Work> auto SettingStore::Guarded(const char* what, Work&& work) {
    try {
        return work();
    } catch (const SqliteError& error) {
        throw zelrecords::StoreError(path_,
                                     "settings store " + path_ + ": " + what + " failed: " + error.what());
    }
}

template <class Work> void SettingStore::InTransaction(Work&& work) {
    statements_->begin.Start().Run();
    try {
        work();
        statements_->commit.Start().Run();
    } catch (...) {
        if (!sqlite3_get_autocommit(connection_.Get())) {
            try {
                statements_->rollback.Start().Run();
            } catch (const SqliteError&) {
                // The original failure is the one worth reporting.
            }
        }
        throw;
    }
}

Values SettingStore::Load(Table table, const std::string& repository) {
    return Guarded("reading", [&] {
        Values values;
        SqliteStatement& load = statements_->Of(table).load;
        load.Start().Bind(repository);
        while (load.Next())
            Assign(values, load.Text(0), load.ValueAt(1));
        return values;
    });
}

SettingValue SettingStore::Read(Table table, const std::string& repository, const std::string& key) {
    return Guarded("reading", [&] {
        SqliteStatement& read = statements_->Of(table).read;
        read.Start().Bind(repository).Bind(key);
        SettingValue value;
        if (read.Next()) value = read.ValueAt(0);
        read.Finish();
        return value;
    });
}

std::set<std::string> SettingStore::Locks(const std::string& repository) {
    return Guarded("reading", [&] {
        std::set<std::string> keys;
        statements_->locks.Start().Bind(repository);
        while (statements_->locks.Next())
            keys.insert(statements_->locks.Text(0));
        return keys;
    });
}

void SettingStore::Apply(Table table, const std::string& repository, const std::vector<Change>& changes) {
    Guarded("saving", [&] {
        TableStatements& statements = statements_->Of(table);
        InTransaction([&] {
            for (const auto& [key, value] : changes) {
                if (IsSet(value))
                    statements.upsert.Start().Bind(repository).Bind(key).BindValue(value).Run();
                else
                    statements.remove.Start().Bind(repository).Bind(key).Run();
            }
        });
    });
}

std::vector<Change> SettingStore::SaveChanges(Table table, const std::string& repository, Values& saved,
                                              const Values& working) {
    std::vector<Change> changes = ChangesBetween(saved, working);
    if (changes.empty()) return changes;
    Apply(table, repository, changes);
    saved = working;
    return changes;
}

SettingValue SettingStore::Lock(const std::string& repository, const std::string& key,
                                const SettingValue& valueIfNone) {
    return Guarded("locking", [&] {
        InTransaction([&] {
            statements_->lock.Start().Bind(repository).Bind(key).Run();
            if (IsSet(valueIfNone))
                statements_->insertIfNone.Start().Bind(repository).Bind(key).BindValue(valueIfNone).Run();
        });
        return Read(Table::Setting, repository, key);
    });
}

void SettingStore::Unlock(const std::string& repository, const std::string& key) {
    Guarded("unlocking",
            [&] { InTransaction([&] { statements_->unlock.Start().Bind(repository).Bind(key).Run(); }); });
}

std::vector<std::string> SettingStore::RepositoryNames() {
    return Guarded("reading", [&] {
        std::vector<std::string> names;
        statements_->names.Start();
        while (statements_->names.Next())
            names.push_back(statements_->names.Text(0));
        return names;
    });
}

} // namespace standin::settings
