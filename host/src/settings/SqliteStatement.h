#pragma once
// A prepared SQLite statement kept for the life of its connection, prepared at its first use, so that a
// command pays only for the statements it runs. Values only ever reach SQL as bound parameters.
#include "StoredValue.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace standin::settings {

// A failed SQLite call, with SQLite's (extended) result code, its message and, for a failure of the system
// underneath (an I/O error, a file that cannot be opened), the system's error number, also in the message.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message, int systemError = 0)
        : std::runtime_error(message), code_(code), systemError_(systemError) {}
    int Code() const { return code_; }
    int SystemError() const { return systemError_; }

private:
    int code_;
    int systemError_;
};

// The connection's last failure.
SqliteError LastError(sqlite3* db);
// Throws LastError(db) when rc is not SQLITE_OK.
void CheckSqlite(sqlite3* db, int rc);
// Runs SQL without parameters (schema and transaction control); throws SqliteError.
void ExecuteSql(sqlite3* db, const char* sql);
// The integer in the first column of the first row that SQL without parameters answers (a pragma, a count);
// 0 without a row. Throws SqliteError.
int QueryInt(sqlite3* db, const char* sql);

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Resets the statement and its bindings; the following Binds fill parameters 1, 2, … in order.
    SqliteStatement& Start();
    SqliteStatement& Bind(std::string_view text);
    SqliteStatement& Bind(int value);
    // An unset value binds NULL.
    SqliteStatement& BindValue(const SettingValue& value);

    // Steps once: true when a row is ready. At the end, or on an error (thrown), the statement resets
    // itself so that it holds no lock on the file.
    bool Next();
    // Steps to the end.
    void Run();
    // Releases the statement's read of the file before its last row.
    void Finish() { sqlite3_reset(stmt_); }

    int Int(int column) const { return sqlite3_column_int(stmt_, column); }
    std::string Text(int column) const;
    // Integers and texts; any other column type reads as unset.
    SettingValue ValueAt(int column) const;

private:
    // Throws SqliteError when the statement cannot be prepared.
    sqlite3_stmt* Prepared();

    sqlite3* db_;
    std::string sql_;
    sqlite3_stmt* stmt_ = nullptr;
    int nextParameter_ = 1;
};

} // namespace standin::settings
