/*
 * Moving hands the handle over and copying is ruled out, so that one object closes it.
 */
#pragma once
// Owns one SQLite connection and closes it when it goes.
#include <sqlite3.h>

#include <utility>

namespace standin::settings {

class SqliteConnection {
public:
    explicit SqliteConnection(sqlite3* db) : db_(db) {}
    ~SqliteConnection() { sqlite3_close_v2(db_); }
    SqliteConnection(SqliteConnection&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}
    // The swap leaves this object's former handle in other, whose destructor closes it, later than
    // the assignment itself.
    SqliteConnection& operator=(SqliteConnection&& other) noexcept {
        std::swap(db_, other.db_);
        return *this;
    }
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    sqlite3* Get() const { return db_; }

private:
    sqlite3* db_;
};

} // namespace standin::settings
