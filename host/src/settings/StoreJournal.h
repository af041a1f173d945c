#pragma once
// How a user's store journals its saves. The write-ahead log costs one flush a durable save where the
// rollback journal costs four, but every process using the file shares memory through a file beside it: a
// network file system does not share it between its machines, and some file systems cannot map it at all.
// There the store keeps the rollback journal, and the session says so once.
#include <sqlite3.h>

#include <string>

namespace standin::settings {

// Whether the header of the file at path, read before SQLite opens it, names the write-ahead log.
bool HeaderNamesWriteAheadLog(const std::string& path);

// The kind of network file system that the folder is on; empty for a local one.
std::string NetworkFileSystemOf(const std::string& folder);

// Whether reading the store through its write-ahead log failed for want of the log's shared memory.
bool LacksSharedMemory(int sqliteCode);

// Puts the store in write-ahead-log mode for good. Throws SqliteError when the log cannot be used; the
// connection is then of no further use.
void EnterWriteAheadLog(sqlite3* db);

// Has the connection leave the log's files beside the store when it closes last (the log emptied), so that
// a later session that may not create files there still reads the store.
void KeepLogBetweenSessions(sqlite3* db);

// Puts the store back in rollback-journal mode, on a connection that has not read the file yet: it then
// reads the log without shared memory, which is what may be missing. Throws SqliteError.
void LeaveWriteAheadLog(sqlite3* db);

// Records, once a process for each store, that the store keeps the rollback journal and why.
void ReportRollbackJournal(const std::string& path, const std::string& why);

} // namespace standin::settings
