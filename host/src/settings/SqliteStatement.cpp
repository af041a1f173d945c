/*
 * Runs SQL on a SQLite connection and throws its failures as SqliteError. A statement is compiled
 * at the first Start or Next, takes its parameters in order from the Bind calls, and is stepped by
 * Next or Run. Bind does not compile, so Start must come before the first one. Error details live
 * in the connection, so they are collected before a further call can replace them.
 */
#include "SqliteStatement.h"

#include <cerrno>
#include <cstring>

namespace standin::settings {

SqliteError LastError(sqlite3* db) {
    const int code = sqlite3_extended_errcode(db);
    std::string message = sqlite3_errmsg(db);
    // SQLite keeps the system's error only for these; for other failures it is a stale one. A failed write
    // that SQLite then rolled back may have lost it there, but the file keeps its own last one.
    const int primary = code & 0xFF;
    // An extended code holds its primary code in the low byte: SQLITE_IOERR_WRITE, 778, gives 778
    // & 0xFF = 10, which is SQLITE_IOERR.
    int system = primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN ? sqlite3_system_errno(db) : 0;
    if (primary == SQLITE_IOERR && system == 0) {
        sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &system);
        // Or the journal's: a save in write-ahead-log mode writes the log only.
        sqlite3_file* journal = nullptr;
        if (system == 0) sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal);
        // Still null when the main file supplied the number; a journal that is not open has no
        // methods to call.
        if (journal && journal->pMethods)
            journal->pMethods->xFileControl(journal, SQLITE_FCNTL_LAST_ERRNO, &system);
    }
    if (system == EFBIG)
        message +=
            " (the file size limit of this process is reached: " + std::string(std::strerror(system)) + ")";
    else if (system != 0)
        message += " (" + std::string(std::strerror(system)) + ")";
    return SqliteError(code, message, system);
}

void CheckSqlite(sqlite3* db, int rc) {
    if (rc != SQLITE_OK) throw LastError(db);
}

void ExecuteSql(sqlite3* db, const char* sql) {
    CheckSqlite(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr));
}

int QueryInt(sqlite3* db, const char* sql) {
    SqliteStatement query(db, sql);
    // Copied out before Finish, because the reset ends the row.
    const int value = query.Next() ? query.Int(0) : 0;
    query.Finish();
    return value;
}

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db), sql_(sql) {}

sqlite3_stmt* SqliteStatement::Prepared() {
    // A failed prepare leaves stmt_ null, so the next use tries again.
    if (!stmt_)
        CheckSqlite(db_, sqlite3_prepare_v3(db_, sql_.data(), static_cast<int>(sql_.size()),
                                            SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr));
    return stmt_;
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(stmt_);
}

SqliteStatement& SqliteStatement::Start() {
    sqlite3_reset(Prepared());
    // A reset alone keeps the old bindings; cleared, a parameter not bound again is NULL.
    sqlite3_clear_bindings(stmt_);
    nextParameter_ = 1;
    return *this;
}

SqliteStatement& SqliteStatement::Bind(std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go before the first
    // step.
    CheckSqlite(db_, sqlite3_bind_text(stmt_, nextParameter_++, text.data(), static_cast<int>(text.size()),
                                       SQLITE_TRANSIENT));
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int value) {
    CheckSqlite(db_, sqlite3_bind_int(stmt_, nextParameter_++, value));
    return *this;
}

SqliteStatement& SqliteStatement::BindValue(const SettingValue& value) {
    if (const int* number = std::get_if<int>(&value)) return Bind(*number);
    if (const std::string* text = std::get_if<std::string>(&value)) return Bind(std::string_view(*text));
    CheckSqlite(db_, sqlite3_bind_null(stmt_, nextParameter_++));
    return *this;
}

bool SqliteStatement::Next() {
    const int rc = sqlite3_step(Prepared());
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) {
        sqlite3_reset(stmt_);
        return false;
    }
    // Taken before the reset, which may overwrite the connection's error state.
    SqliteError error = LastError(db_);
    sqlite3_reset(stmt_);
    throw error;
}

void SqliteStatement::Run() {
    while (Next()) {
    }
}

std::string SqliteStatement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // The length is asked after the text, so it counts the UTF-8 bytes just produced and keeps
    // embedded zeros; NULL gives an empty string.
    return text ? std::string(text, sqlite3_column_bytes(stmt_, column)) : std::string();
}

SettingValue SqliteStatement::ValueAt(int column) const {
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
        return Int(column);
    case SQLITE_TEXT:
        return Text(column);
    default:
        return {};
    }
}

} // namespace standin::settings
