#pragma once
// A prepared SQLite statement kept for the life of its connection. Values only ever reach SQL as bound
// parameters.
#include "StoredValue.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace standin::settings {

// A failed SQLite call, with SQLite's (extended) result code and message.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int Code() const { return code_; }

private:
    int code_;
};

// Throws SqliteError with the connection's message when rc is not SQLITE_OK.
void CheckSqlite(sqlite3* db, int rc);
// Runs SQL without parameters (schema and transaction control); throws SqliteError.
void ExecuteSql(sqlite3* db, const char* sql);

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
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    int nextParameter_ = 1;
};

} // namespace standin::settings
