#include "SettingStore.h"

#include "AtomicFile.h"
#include "LongPathVfs.h"
#include "StoreJournal.h"
#include "StorePaths.h"
#include "StoreSchema.h"
#include "zelrecords/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

namespace standin::settings {

namespace fs = std::filesystem;

namespace {

// Long enough for another session's save to finish; a save is a handful of rows.
constexpr int kBusyTimeoutMs = 10000;

[[noreturn]] void ThrowInvalid(const std::string& path, const std::string& problem, bool recovered) {
    throw zelrecords::StoreError(path, "settings store " + path + " is not a valid store: " + problem +
                                           (recovered ? "; an interrupted save was rolled back first, which "
                                                        "changed the file, and nothing else was changed"
                                                      : "; the file was left as it was"));
}

[[noreturn]] void ThrowUnopenable(const std::string& path, const std::string& reason) {
    throw zelrecords::StoreError(path, "settings store " + path + " cannot be opened: " + reason);
}

std::string FolderOf(const std::string& path) {
    const std::string folder = fs::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// Why this process may not write the store, with what it needs; empty when nothing is seen in the way.
// folderUse says what the write does in the store's folder; fileWritten, whether it writes the file itself.
std::string WriteObstacle(const std::string& path, const char* folderUse, bool fileWritten) {
    const std::string folder = FolderOf(path);
    if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        if (errno == EROFS) return "the file system of its folder " + folder + " is read-only";
        if (errno == EACCES || errno == EPERM)
            return "its folder " + folder + " is not writable for this user, and " + folderUse +
                   ": it needs write permission on the folder";
    }
    if (fileWritten && faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT)
        return "the file is not writable for this user: a save needs write permission on it";
    return {};
}

// Why a save of a store opened with that access may not be made.
std::string SaveObstacle(const std::string& path, SettingStore::Access access) {
    if (access == SettingStore::Access::Publish)
        return WriteObstacle(path, "a save writes a new file there and renames it into place", false);
    return WriteObstacle(path, "a save writes its journal there beside the file", true);
}

SqliteConnection OpenDatabase(const std::string& path, int flags) {
    // SQLite makes a relative path whole by a folder of at most 512 bytes: it is given a whole one.
    std::error_code error;
    const fs::path whole = path == ":memory:" ? fs::path(path) : fs::absolute(path, error);
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2((error ? path : whole.string()).c_str(), &db, flags, LongPathVfs());
    SqliteConnection connection(db);
    if (rc != SQLITE_OK) {
        std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        if (db && sqlite3_system_errno(db) != 0)
            reason += std::string(" (") + std::strerror(sqlite3_system_errno(db)) + ")";
        ThrowUnopenable(path, reason);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Until the store is taken into use, closing the connection must not empty a log into the file: a refused
    // store is left as it was. Adopt() lets the connection of a store in use do so.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return connection;
}

SqliteConnection OpenMemory() {
    return OpenDatabase(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

// The whole database as the bytes of its file.
std::string Image(sqlite3* db) {
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(db, "main", &size, 0);
    if (!bytes) throw SqliteError(SQLITE_NOMEM, "no memory for the image of the store");
    std::string image(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
    sqlite3_free(bytes);
    return image;
}

bool HoldsBytes(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    return !error && size > 0;
}

// Whether a save killed on its way left a journal beside the file, which SQLite plays back on the next read.
bool InterruptedSaveLeftovers(const std::string& path) {
    return HoldsBytes(path + "-journal");
}

// Why the file is not a valid store. The header and the schema only, and the file's length against its
// pages, unless recovery has just played back an interrupted save: then every page is read. The length is
// compared only while the write-ahead log is empty: the pages that saves added live in the log until the
// last session empties it into the file, and which pages a log of any length holds only SQLite knows, by the
// log's shared index.
std::string FileProblem(sqlite3* db, const std::string& path, bool recovered) {
    std::string problem = SchemaProblem(db);
    if (problem.empty() && recovered) problem = DamageProblem(db);
    if (!problem.empty() || HoldsBytes(path + "-wal")) return problem;
    std::error_code error;
    const auto size = fs::file_size(path, error);
    const auto pages = static_cast<std::uintmax_t>(QueryInt(db, "PRAGMA page_count"));
    if (!error && pages * static_cast<std::uintmax_t>(QueryInt(db, "PRAGMA page_size")) > size)
        return "it is damaged (the file ends before its last page)";
    return {};
}

// Replaces connection with a fresh one to the store at path that keeps the rollback journal from now on, and
// says why. The old connection goes first: in write-ahead-log mode it holds the file locked.
void FallBackToRollbackJournal(SqliteConnection& connection, const std::string& path,
                               const std::string& why) {
    connection = SqliteConnection(nullptr);
    connection = OpenDatabase(path, SQLITE_OPEN_READWRITE);
    if (HeaderNamesWriteAheadLog(path)) LeaveWriteAheadLog(connection.Get());
    ReportRollbackJournal(path, why);
}

// Puts the store on connection in the journal that it keeps from now on, replacing the connection where that
// needs a fresh one: the write-ahead log wherever its file system holds it. A store that this process may not
// write keeps the journal it has.
void ChooseJournal(SqliteConnection& connection, const std::string& path) {
    if (sqlite3_db_readonly(connection.Get(), "main") == 1 ||
        !SaveObstacle(path, SettingStore::Access::ReadWrite).empty())
        return;
    if (const std::string network = NetworkFileSystemOf(FolderOf(path)); !network.empty())
        return FallBackToRollbackJournal(
            connection, path,
            "it is on a network file system (" + network +
                "), whose machines do not share the memory of a write-ahead log");
    try {
        EnterWriteAheadLog(connection.Get());
    } catch (const SqliteError& error) {
        FallBackToRollbackJournal(connection, path,
                                  std::string("a write-ahead log cannot be kept there: ") + error.what());
    }
}

// Reads the store's header and schema through its write-ahead log, the first read of the connection. Where
// the log's shared memory is missing, the store goes back to the rollback journal on a fresh connection.
void ReadThroughItsLog(SqliteConnection& connection, const std::string& path) {
    try {
        SchemaProblem(connection.Get());
    } catch (const SqliteError& error) {
        if (!LacksSharedMemory(error.Code())) throw;
        FallBackToRollbackJournal(connection, path,
                                  std::string("its write-ahead log cannot be read there: ") + error.what());
    }
}

// Removes what opening a refused file created beside it: the files of its write-ahead log.
class LogFilesOfRefusedFile {
public:
    explicit LogFilesOfRefusedFile(const std::string& path) {
        for (const char* suffix : {"-wal", "-shm"})
            if (!fs::exists(path + suffix)) created_.push_back(path + suffix);
    }
    void Remove() const {
        std::error_code ignored;
        for (const std::string& file : created_)
            fs::remove(file, ignored);
    }

private:
    std::vector<std::string> created_;
};

// The connection that writes the store in place. Its first read plays back what an interrupted save left
// in a rollback journal, which only a session that may write the file can do; a write-ahead log needs no
// playing back, its reader ignores a transaction that was not finished.
// A session that only reads connects for reading, which never puts the store in write-ahead-log mode.
SqliteConnection OpenInPlace(const std::string& path, bool onlyReads) {
    const bool interrupted = InterruptedSaveLeftovers(path);
    const LogFilesOfRefusedFile logFiles(path);
    SqliteConnection connection =
        OpenDatabase(path, onlyReads && !interrupted ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    try {
        if (HeaderNamesWriteAheadLog(path)) ReadThroughItsLog(connection, path);
        if (const std::string problem = FileProblem(connection.Get(), path, interrupted); !problem.empty()) {
            connection = SqliteConnection(nullptr); // closed first: closing may touch the log's files
            logFiles.Remove();
            ThrowInvalid(path, problem, interrupted);
        }
    } catch (const SqliteError& error) {
        if (!interrupted) ThrowUnopenable(path, error.what());
        const std::string obstacle = SaveObstacle(path, SettingStore::Access::ReadWrite);
        ThrowUnopenable(path, "an interrupted save needs to be rolled back, which failed: " +
                                  (obstacle.empty() ? std::string(error.what()) : obstacle));
    }
    return connection;
}

// A crash in the middle of an in-place save leaves a journal that a read-only connection cannot play back;
// a read-write connection does so on its first read, restoring the file as it was before that save.
void RecoverInterruptedSave(const std::string& path) {
    ExecuteSql(OpenDatabase(path, SQLITE_OPEN_READWRITE).Get(), "SELECT count(*) FROM sqlite_schema");
}

// A read-only connection to an existing file, validated. Only a session that may write the file plays back
// what an interrupted save left; the others are refused, the file as it was.
SqliteConnection OpenValidated(const std::string& path, bool mayRecover) {
    for (bool recovered = false;; recovered = true) {
        // Before SQLite reads it: a file in write-ahead-log mode would get the log's files beside it.
        if (HeaderNamesWriteAheadLog(path))
            ThrowInvalid(path, "it is a database in write-ahead-log mode, which only a user's store is",
                         recovered);
        SqliteConnection connection = OpenDatabase(path, SQLITE_OPEN_READONLY);
        try {
            const std::string problem = FileProblem(connection.Get(), path, recovered);
            if (!problem.empty()) ThrowInvalid(path, problem, recovered);
            return connection;
        } catch (const SqliteError& error) {
            if (error.Code() != SQLITE_READONLY_ROLLBACK || recovered) ThrowUnopenable(path, error.what());
        }
        if (!mayRecover)
            ThrowUnopenable(path,
                            "an interrupted save left its journal beside the file, which only a session "
                            "that may write the file can roll back; the file was left as it was");
        connection = SqliteConnection(nullptr);
        try {
            RecoverInterruptedSave(path);
        } catch (const SqliteError& error) {
            const std::string obstacle = SaveObstacle(path, SettingStore::Access::ReadWrite);
            ThrowUnopenable(path, "an interrupted save needs to be rolled back, which failed: " +
                                      (obstacle.empty() ? std::string(error.what()) : obstacle));
        }
    }
}

// Creates the folders of path that are missing. A store to publish is the site's, which every user reads:
// each new folder of it gets 0755 whatever the umask.
void CreateFolders(const std::string& path, SettingStore::Access access) {
    std::vector<fs::path> missing;
    std::error_code error;
    for (fs::path folder = fs::path(path).parent_path(); !folder.empty() && !fs::exists(folder, error);
         folder = folder.parent_path())
        missing.push_back(folder);
    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
        const bool created = fs::create_directory(*folder, error);
        if (!error && created && access == SettingStore::Access::Publish)
            fs::permissions(*folder, fs::perms(0755), error);
        if (error)
            ThrowUnopenable(path, "cannot create its folder " + folder->string() + ": " + error.message());
    }
}

// Writes a new store in place of a missing or empty file, whole or not at all. Another session may create
// it meanwhile: its store is then the one opened. A store to publish gets 0644, the user's own store 0644
// less the umask.
void CreateStore(const std::string& path, SettingStore::Access access, Flushing flushing) {
    // SQLite would play an old store's log back into the new one, as if it were the new store's.
    for (const char* suffix : {"-wal", "-journal"})
        if (HoldsBytes(path + suffix))
            ThrowUnopenable(path, "the log of an earlier store, " + path + suffix +
                                      ", lies beside it and would be played back into a new store: move it "
                                      "away first");
    CreateFolders(path, access);
    const mode_t mode = access == SettingStore::Access::Publish ? 0644 : UmaskedFileMode();
    try {
        SqliteConnection memory = OpenMemory();
        CreateSchema(memory.Get());
        const std::string image = Image(memory.Get());
        if (PublishFile(path, image, Placement::KeepExisting, flushing, mode)) return;
        // An empty file takes the new store in its place, once; a store written there meanwhile stays.
        const std::optional<FileLock> lock = FileLock::Acquire(path);
        if (lock && lock->Status().st_size == 0)
            PublishFile(path, image, Placement::Replace, flushing, mode, &lock->Status());
    } catch (const SqliteError& failure) {
        ThrowUnopenable(path, std::string("cannot make a new store: ") + failure.what());
    } catch (const FileError& failure) {
        const std::string obstacle = WriteObstacle(path, "a new store is written there first", false);
        throw zelrecords::StoreError(path, "settings store " + path + " cannot be created: " +
                                               (obstacle.empty() ? std::string(failure.what()) : obstacle));
    }
}

// An in-memory copy of the file, taken at once under SQLite's own read lock.
SqliteConnection CopyIntoMemory(const std::string& path) {
    SqliteConnection file = OpenValidated(path, true);
    SqliteConnection memory = OpenMemory();
    // A copy into memory keeps the page size of the file only when it starts with it.
    const int pageSize = QueryInt(file.Get(), "PRAGMA page_size");
    ExecuteSql(memory.Get(), ("PRAGMA page_size = " + std::to_string(pageSize)).c_str());
    sqlite3_backup* backup = sqlite3_backup_init(memory.Get(), "main", file.Get(), "main");
    if (!backup) throw LastError(memory.Get());
    const int stepped = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE) throw SqliteError(stepped, sqlite3_errstr(stepped));
    return memory;
}

// The statements on one value table, prepared once per store.
struct TableStatements {
    TableStatements(sqlite3* db, const std::string& table)
        : load(db, "SELECT key, value FROM " + table + " WHERE repository = ? ORDER BY key"),
          read(db, "SELECT value FROM " + table + " WHERE repository = ? AND key = ?"),
          page(db,
               "SELECT key, value FROM " + table + " WHERE repository = ? AND key >= ? ORDER BY key LIMIT ?"),
          upsert(db, "INSERT INTO " + table +
                         " (repository, key, value) VALUES (?, ?, ?) ON CONFLICT (repository, key) "
                         "DO UPDATE SET value = excluded.value WHERE value IS NOT excluded.value"),
          remove(db, "DELETE FROM " + table + " WHERE repository = ? AND key = ?") {}
    SqliteStatement load, read, page, upsert, remove;
};

} // namespace

struct SettingStore::Statements {
    explicit Statements(sqlite3* db)
        : db(db), begin(db, "BEGIN IMMEDIATE"), commit(db, "COMMIT"), rollback(db, "ROLLBACK"),
          setting(db, "setting"), preference(db, "preference"),
          insertIfNone(db, "INSERT OR IGNORE INTO setting (repository, key, value) VALUES (?, ?, ?)"),
          locks(db, "SELECT key FROM setting_lock WHERE repository = ?"),
          locked(db, "SELECT 1 FROM setting_lock WHERE repository = ? AND key = ?"),
          lockPage(db, "SELECT key FROM setting_lock WHERE repository = ? AND key >= ? ORDER BY key LIMIT ?"),
          lock(db, "INSERT OR IGNORE INTO setting_lock (repository, key) VALUES (?, ?)"),
          unlock(db, "DELETE FROM setting_lock WHERE repository = ? AND key = ?"),
          nextSettingName(db, NextNameSql("setting")), nextLockName(db, NextNameSql("setting_lock")) {}

    // The first repository name after ? of a table, found in its primary key: one seek per repository.
    static std::string NextNameSql(const char* table) {
        return std::string("SELECT repository FROM ") + table +
               " WHERE repository > ? ORDER BY repository LIMIT 1";
    }

    TableStatements& Of(Table table) { return table == Table::Setting ? setting : preference; }

    // Runs work(*this) as one transaction.
    template <class Work> void InTransaction(Work&& work) {
        begin.Start().Run();
        try {
            work(*this);
            commit.Start().Run();
        } catch (...) {
            if (!sqlite3_get_autocommit(db)) {
                try {
                    rollback.Start().Run();
                } catch (const SqliteError&) {
                    // The original failure is the one worth reporting.
                }
            }
            throw;
        }
    }

    sqlite3* db;
    SqliteStatement begin, commit, rollback;
    TableStatements setting, preference;
    SqliteStatement insertIfNone, locks, locked, lockPage, lock, unlock, nextSettingName, nextLockName;
};

std::unique_ptr<SettingStore> SettingStore::Open(const std::string& path, Access access, Flushing flushing) {
    // Only a file that is not there is no store: any other failure to reach it refuses the session, so that
    // locks never go unseen.
    const std::optional<struct stat> status =
        ReachStoreFile(path, access != Access::ReadOnly && access != Access::Read);
    if (status && !S_ISREG(status->st_mode)) ThrowUnopenable(path, "it is not a regular file");
    if (!status && access == Access::ReadOnly) return nullptr;
    if (access == Access::Read && (!status || status->st_size == 0)) {
        SqliteConnection empty = OpenMemory();
        CreateSchema(empty.Get());
        return std::unique_ptr<SettingStore>(new SettingStore(path, access, flushing, std::move(empty)));
    }
    if (!status && access == Access::ReadWrite)
        if (const std::string problem = JournalNameProblem(path); !problem.empty())
            ThrowUnopenable(path, problem);
    if (access != Access::ReadOnly && access != Access::Read && (!status || status->st_size == 0))
        CreateStore(path, access, flushing);

    std::optional<SqliteConnection> validated;
    try {
        validated.emplace(access == Access::ReadWrite || access == Access::Read
                              ? OpenInPlace(path, access == Access::Read)
                              : OpenValidated(path, access == Access::Publish));
    } catch (const zelrecords::StoreError&) {
        if (access != Access::ReadOnly) throw;
        // A file removed since it was found is missing, as if it had never been found; one put in its place
        // meanwhile (a store made anew) is read in turn.
        const std::optional<struct stat> now = ReachStoreFile(path, false);
        if (!now) return nullptr;
        // A new file may take the inode number of the one removed; its change time tells them apart.
        if (now->st_dev == status->st_dev && now->st_ino == status->st_ino &&
            now->st_ctim.tv_sec == status->st_ctim.tv_sec && now->st_ctim.tv_nsec == status->st_ctim.tv_nsec)
            throw;
        return Open(path, access, flushing);
    }
    SqliteConnection connection = std::move(*validated);
    return std::unique_ptr<SettingStore>(new SettingStore(path, access, flushing, std::move(connection)));
}

SettingStore::SettingStore(std::string path, Access access, Flushing flushing, SqliteConnection connection)
    : path_(std::move(path)), access_(access), flushing_(flushing), connection_(nullptr) {
    try {
        Adopt(std::move(connection));
    } catch (const SqliteError& error) {
        ThrowUnopenable(path_, error.what());
    }
}

SettingStore::~SettingStore() = default;

template <class Work> auto SettingStore::Guarded(const char* what, Work&& work) {
    // A write that the file system refused is told by what this process lacks to make it.
    const auto failed = [&](const char* reason, bool refused) {
        const std::string obstacle = refused ? SaveObstacle(path_, access_) : std::string();
        return zelrecords::StoreError(path_,
                                      "settings store " + path_ + ": " + what +
                                          " failed: " + (obstacle.empty() ? reason : obstacle),
                                      refused);
    };
    const auto denied = [](int error) { return error == EACCES || error == EPERM || error == EROFS; };
    try {
        return work();
    } catch (const SqliteError& error) {
        const int primary = error.Code() & 0xFF;
        throw failed(error.what(),
                     primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || denied(error.SystemError()));
    } catch (const FileError& error) {
        throw failed(error.what(), denied(error.Error()));
    }
}

template <class Work> void SettingStore::Write(const char* what, Work&& work) {
    Guarded(what, [&] {
        if (access_ == Access::Read)
            throw SqliteError(SQLITE_READONLY, "the store was opened for reading only");
        if (access_ == Access::Publish)
            Publish(work);
        else
            InPlace(work);
    });
}

template <class Work> void SettingStore::InPlace(Work&& work) {
    // Chosen at the first save, so that a session that only reads leaves the file as it was.
    if (!journalChosen_ && flushing_ == Flushing::Durable) {
        journalChosen_ = true;
        statements_.reset();
        ChooseJournal(connection_, path_);
        Adopt(std::move(connection_));
    }
    Live().InTransaction(work);
}

template <class Work> void SettingStore::Publish(Work&& work) {
    // One publication at a time: each starts from the file that the one before put in place.
    const std::optional<FileLock> lock = FileLock::Acquire(path_);
    if (!lock) throw FileError("cannot find", path_, ENOENT);
    SqliteConnection copy = CopyIntoMemory(path_);
    const int changesBefore = sqlite3_total_changes(copy.Get());
    {
        Statements statements(copy.Get());
        statements.InTransaction(work);
    }
    if (sqlite3_total_changes(copy.Get()) == changesBefore) return;
    PublishFile(path_, Image(copy.Get()), Placement::Replace, flushing_, lock->Status().st_mode,
                &lock->Status());
    Reconnect();
}

SettingStore::Statements& SettingStore::Live() {
    if (!statements_)
        throw SqliteError(SQLITE_MISUSE, "the store is closed since its journal could not be changed");
    return *statements_;
}

void SettingStore::Reconnect() {
    Adopt(OpenValidated(path_, true));
}

void SettingStore::Adopt(SqliteConnection connection) {
    if (access_ == Access::ReadWrite) {
        // The last session to close empties the log into the file.
        sqlite3_db_config(connection.Get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        ExecuteSql(connection.Get(),
                   flushing_ == Flushing::Durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
        KeepLogBetweenSessions(connection.Get());
    }
    auto statements = std::make_unique<Statements>(connection.Get());
    statements_.reset();
    connection_ = std::move(connection);
    statements_ = std::move(statements);
}

Values SettingStore::Load(Table table, const std::string& repository) {
    return Guarded("reading", [&] {
        Values values;
        SqliteStatement& load = Live().Of(table).load;
        load.Start().Bind(repository);
        while (load.Next())
            Assign(values, load.Text(0), load.ValueAt(1));
        return values;
    });
}

SettingValue SettingStore::Read(Table table, const std::string& repository, const std::string& key) {
    return Guarded("reading", [&] {
        SqliteStatement& read = Live().Of(table).read;
        read.Start().Bind(repository).Bind(key);
        SettingValue value;
        if (read.Next()) value = read.ValueAt(0);
        read.Finish();
        return value;
    });
}

bool SettingStore::Locked(const std::string& repository, const std::string& key) {
    return Guarded("reading", [&] {
        SqliteStatement& locked = Live().locked;
        locked.Start().Bind(repository).Bind(key);
        const bool found = locked.Next();
        locked.Finish();
        return found;
    });
}

std::vector<Change> SettingStore::ValuesFrom(Table table, const std::string& repository,
                                             const std::string& from, int limit) {
    return Guarded("reading", [&] {
        std::vector<Change> values;
        SqliteStatement& page = Live().Of(table).page;
        page.Start().Bind(repository).Bind(from).Bind(limit);
        while (page.Next())
            values.emplace_back(page.Text(0), page.ValueAt(1));
        return values;
    });
}

std::vector<std::string> SettingStore::LocksFrom(const std::string& repository, const std::string& from,
                                                 int limit) {
    return Guarded("reading", [&] {
        std::vector<std::string> keys;
        SqliteStatement& page = Live().lockPage;
        page.Start().Bind(repository).Bind(from).Bind(limit);
        while (page.Next())
            keys.push_back(page.Text(0));
        return keys;
    });
}

void SettingStore::Apply(Table table, const std::string& repository, const std::vector<Change>& changes) {
    Write("saving", [&](Statements& statements) {
        TableStatements& rows = statements.Of(table);
        for (const auto& [key, value] : changes) {
            if (IsSet(value))
                rows.upsert.Start().Bind(repository).Bind(key).BindValue(value).Run();
            else
                rows.remove.Start().Bind(repository).Bind(key).Run();
        }
    });
}

std::vector<Change> SettingStore::SaveKeys(Table table, const std::string& repository,
                                           const std::set<std::string>& keys, const Values& working,
                                           const Values& saved) {
    std::vector<Change> changes;
    std::vector<std::string> unchanged;
    for (const std::string& key : keys) {
        SettingValue value = ValueOf(working, key);
        if (value == ValueOf(saved, key))
            unchanged.push_back(key);
        else
            changes.emplace_back(key, std::move(value));
    }
    if (!changes.empty()) Apply(table, repository, changes);
    for (std::string& key : unchanged) {
        SettingValue held = Read(table, repository, key);
        changes.emplace_back(std::move(key), std::move(held));
    }
    return changes;
}

void SettingStore::Replace(const std::map<std::string, zelrecords::RepositoryContents>& repositories,
                           bool withLocks) {
    Write("loading", [&](Statements& statements) {
        TableStatements& rows = statements.setting;
        for (const auto& [repository, contents] : repositories) {
            // The rows come in key order, as the contents are kept: one walk of both finds the keys gone and
            // those already in place.
            std::vector<std::string> gone;
            std::vector<bool> inPlace(contents.values.size());
            auto kept = contents.values.begin();
            std::size_t at = 0;
            for (rows.load.Start().Bind(repository); rows.load.Next();) {
                std::string key = rows.load.Text(0);
                for (; kept != contents.values.end() && kept->first < key; ++kept)
                    ++at;
                if (kept == contents.values.end() || kept->first != key)
                    gone.push_back(std::move(key));
                else
                    inPlace[at] = kept->second == rows.load.ValueAt(1);
            }
            for (const std::string& key : gone)
                rows.remove.Start().Bind(repository).Bind(key).Run();
            at = 0;
            for (const auto& [key, value] : contents.values)
                if (!inPlace[at++]) rows.upsert.Start().Bind(repository).Bind(key).BindValue(value).Run();
            if (!withLocks) continue;
            std::vector<std::string> unlocked;
            for (statements.locks.Start().Bind(repository); statements.locks.Next();)
                if (!contents.locks.count(statements.locks.Text(0)))
                    unlocked.push_back(statements.locks.Text(0));
            for (const std::string& key : unlocked)
                statements.unlock.Start().Bind(repository).Bind(key).Run();
            for (const std::string& key : contents.locks)
                statements.lock.Start().Bind(repository).Bind(key).Run();
        }
    });
}

SettingValue SettingStore::Lock(const std::string& repository, const std::string& key,
                                const SettingValue& valueIfNone) {
    Write("locking", [&](Statements& statements) {
        statements.lock.Start().Bind(repository).Bind(key).Run();
        if (IsSet(valueIfNone))
            statements.insertIfNone.Start().Bind(repository).Bind(key).BindValue(valueIfNone).Run();
    });
    return Read(Table::Setting, repository, key);
}

void SettingStore::Unlock(const std::string& repository, const std::string& key) {
    Write("unlocking",
          [&](Statements& statements) { statements.unlock.Start().Bind(repository).Bind(key).Run(); });
}

std::vector<std::string> SettingStore::RepositoryNames() {
    return Guarded("reading", [&] {
        std::set<std::string> names;
        Statements& statements = Live();
        for (SqliteStatement* next : {&statements.nextSettingName, &statements.nextLockName}) {
            // The empty name, which no repository has, precedes every name.
            std::string after;
            for (;;) {
                next->Start().Bind(after);
                if (!next->Next()) break;
                std::string name = next->Text(0);
                next->Finish();
                // Only a damaged index answers a name that does not follow: the walk would never end.
                if (name <= after)
                    throw SqliteError(SQLITE_CORRUPT, "database disk image is malformed (repository names "
                                                      "out of order)");
                after = std::move(name);
                names.insert(after);
            }
        }
        return std::vector<std::string>(names.begin(), names.end());
    });
}

std::string SettingStore::Damage() {
    return Guarded("checking", [&] { return DamageProblem(Live().db); });
}

} // namespace standin::settings
