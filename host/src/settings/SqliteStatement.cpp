#include "SqliteStatement.h"

namespace standin::settings {

void CheckSqlite(sqlite3* db, int rc) {
    if (rc != SQLITE_OK) throw SqliteError(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
}

void ExecuteSql(sqlite3* db, const char* sql) {
    CheckSqlite(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr));
}

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    CheckSqlite(db, sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                       SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr));
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(stmt_);
}

SqliteStatement& SqliteStatement::Start() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    nextParameter_ = 1;
    return *this;
}

SqliteStatement& SqliteStatement::Bind(std::string_view text) {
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
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) {
        sqlite3_reset(stmt_);
        return false;
    }
    SqliteError error(sqlite3_extended_errcode(db_), sqlite3_errmsg(db_));
    sqlite3_reset(stmt_);
    throw error;
}

void SqliteStatement::Run() {
    while (Next()) {
    }
}

std::string SqliteStatement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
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
