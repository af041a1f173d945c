#include "StoreJournal.h"

#include "SqliteStatement.h"
#include "base/Diagnostics.h"

#include <sys/vfs.h>

#include <array>
#include <fstream>
#include <mutex>
#include <set>
#include <utility>

namespace standin::settings {

namespace {

// The file system types (statfs) whose files several machines share.
constexpr std::array<std::pair<long, const char*>, 11> kNetworkFileSystems = {{
    {0x6969, "nfs"},
    {0x517B, "smb"},
    {static_cast<long>(0xFF534D42), "cifs"},
    {static_cast<long>(0xFE534D42), "smb2"},
    {0x564C, "ncp"},
    {0x5346414F, "afs"},
    {0x73757245, "coda"},
    {0x01021997, "9p"},
    {0x00C36400, "ceph"},
    {0x0BD00BD0, "lustre"},
    {0x47504653, "gpfs"},
}};

// The log's length that a checkpoint leaves allocated: more than the log grows to before SQLite empties it
// into the file (1,000 pages), so that a save then writes where the log was and its flush has no length to
// write with it.
constexpr const char* kKeptLogLength = "PRAGMA journal_size_limit = 8388608";

std::string QueryText(sqlite3* db, const char* sql) {
    SqliteStatement query(db, sql);
    const std::string text = query.Next() ? query.Text(0) : std::string();
    query.Finish();
    return text;
}

} // namespace

bool HeaderNamesWriteAheadLog(const std::string& path) {
    // The database header: its magic text, and at offset 19 the version of the file format for reading,
    // which is 2 for write-ahead logging.
    constexpr char kMagic[] = "SQLite format 3";
    char header[20] = {};
    std::ifstream file(path, std::ios::binary);
    file.read(header, sizeof header);
    return file.gcount() == static_cast<std::streamsize>(sizeof header) &&
           std::string_view(header, sizeof kMagic) == std::string_view(kMagic, sizeof kMagic) &&
           header[19] == 2;
}

std::string NetworkFileSystemOf(const std::string& folder) {
    struct statfs status {};
    if (statfs(folder.c_str(), &status) != 0) return {};
    for (const auto& [type, name] : kNetworkFileSystems)
        if (static_cast<long>(status.f_type) == type) return name;
    return {};
}

bool LacksSharedMemory(int sqliteCode) {
    switch (sqliteCode) {
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR_SHMOPEN:
    case SQLITE_IOERR_SHMSIZE:
    case SQLITE_IOERR_SHMMAP:
    case SQLITE_IOERR_SHMLOCK:
    case SQLITE_READONLY_CANTINIT:
    case SQLITE_READONLY_CANTLOCK:
    case SQLITE_READONLY_RECOVERY:
        return true;
    default:
        return false;
    }
}

void EnterWriteAheadLog(sqlite3* db) {
    const std::string mode = QueryText(db, "PRAGMA journal_mode = WAL");
    if (mode != "wal") throw SqliteError(SQLITE_ERROR, "the journal stayed in " + mode + " mode");
    // A save locks the log through its shared memory, which a file system may give for reading only.
    ExecuteSql(db, "BEGIN IMMEDIATE");
    ExecuteSql(db, "ROLLBACK");
}

void KeepLogBetweenSessions(sqlite3* db) {
    int persist = 1;
    CheckSqlite(db, sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &persist));
    // With a limit, the last session to close also cuts the log to nothing once it has emptied it into the
    // file: the file alone is then the whole store, and no old frames lie beside it.
    ExecuteSql(db, kKeptLogLength);
}

void LeaveWriteAheadLog(sqlite3* db) {
    // With the file locked for this connection alone, SQLite keeps the log's index in its own memory.
    ExecuteSql(db, "PRAGMA locking_mode = EXCLUSIVE");
    const std::string mode = QueryText(db, "PRAGMA journal_mode = DELETE");
    ExecuteSql(db, "PRAGMA locking_mode = NORMAL");
    // The exclusive lock goes with the next read.
    QueryInt(db, "SELECT count(*) FROM sqlite_schema");
    if (mode != "delete") throw SqliteError(SQLITE_BUSY, "the store stayed in " + mode + " mode");
}

void ReportRollbackJournal(const std::string& path, const std::string& why) {
    static std::mutex mutex;
    static std::set<std::string> reported;
    const std::lock_guard<std::mutex> guard(mutex);
    if (!reported.insert(path).second) return;
    base::Report(path, 0, "settings store " + path + " keeps a rollback journal, a slower save: " + why);
}

} // namespace standin::settings
