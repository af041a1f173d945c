#include "StoreSchema.h"

#include "SqliteStatement.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace standin::settings {

namespace {

// Values are integers in the int32 range or texts; anything else is refused by the file itself.
#define ZEL_VALUE_COLUMN                                                                                     \
    "value NOT NULL CHECK (typeof(value) = 'text' OR (typeof(value) = 'integer' AND value BETWEEN "          \
    "-2147483648 AND 2147483647))"

// Name and exact creation text of every schema object; a store holds these and nothing else.
constexpr std::array<std::pair<const char*, const char*>, 3> kTables = {{
    {"preference", "CREATE TABLE preference (repository TEXT NOT NULL, key TEXT NOT NULL, " ZEL_VALUE_COLUMN
                   ", PRIMARY KEY (repository, key)) WITHOUT ROWID"},
    {"setting", "CREATE TABLE setting (repository TEXT NOT NULL, key TEXT NOT NULL, " ZEL_VALUE_COLUMN
                ", PRIMARY KEY (repository, key)) WITHOUT ROWID"},
    {"setting_lock", "CREATE TABLE setting_lock (repository TEXT NOT NULL, key TEXT NOT NULL, "
                     "PRIMARY KEY (repository, key)) WITHOUT ROWID"},
}};

#undef ZEL_VALUE_COLUMN

int PragmaInt(sqlite3* db, const char* sql) {
    SqliteStatement pragma(db, sql);
    const int value = pragma.Next() ? pragma.Int(0) : 0;
    pragma.Finish();
    return value;
}

std::string Problem(sqlite3* db) {
    const int applicationId = PragmaInt(db, "PRAGMA application_id");
    if (applicationId != kStoreApplicationId) return "it is not a settings store file";
    const int version = PragmaInt(db, "PRAGMA user_version");
    if (version != kStoreSchemaVersion)
        return "its schema version is " + std::to_string(version) + ", this host reads version " +
               std::to_string(kStoreSchemaVersion);

    SqliteStatement check(db, "PRAGMA quick_check");
    const std::string verdict = check.Next() ? check.Text(0) : "no answer from the integrity check";
    check.Finish();
    if (verdict != "ok") return "it is damaged (" + verdict + ")";

    SqliteStatement objects(db, "SELECT type, name, sql FROM sqlite_schema ORDER BY name");
    std::set<std::string> found;
    while (objects.Next()) {
        const std::string type = objects.Text(0), name = objects.Text(1);
        const auto expected = std::find_if(kTables.begin(), kTables.end(),
                                           [&](const auto& table) { return name == table.first; });
        if (type != "table" || expected == kTables.end() || objects.Text(2) != expected->second) {
            objects.Finish();
            return "its schema has an unexpected " + type + " '" + name + "'";
        }
        found.insert(name);
    }
    for (const auto& table : kTables)
        if (!found.count(table.first)) return std::string("its schema lacks the table '") + table.first + "'";
    return {};
}

} // namespace

void CreateSchemaIfEmpty(sqlite3* db) {
    if (PragmaInt(db, "SELECT count(*) FROM sqlite_schema") != 0 ||
        PragmaInt(db, "PRAGMA application_id") != 0)
        return;
    for (const auto& table : kTables)
        ExecuteSql(db, table.second);
    ExecuteSql(db, ("PRAGMA application_id = " + std::to_string(kStoreApplicationId)).c_str());
    ExecuteSql(db, ("PRAGMA user_version = " + std::to_string(kStoreSchemaVersion)).c_str());
}

std::string SchemaProblem(sqlite3* db) {
    try {
        return Problem(db);
    } catch (const SqliteError& error) {
        // The file could not be read as a database at all.
        if ((error.Code() & 0xFF) == SQLITE_NOTADB) return error.what();
        if ((error.Code() & 0xFF) == SQLITE_CORRUPT)
            return std::string("it is damaged (") + error.what() + ")";
        throw;
    }
}

} // namespace standin::settings
