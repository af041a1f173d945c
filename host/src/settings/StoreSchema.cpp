/*
 * Creates the tables of a settings store and decides whether an open file is one. kTables serves
 * both sides: CreateSchema executes its texts, and the schema check compares them with what SQLite
 * recorded. The two public checks return a problem as text, empty for none. Both run through
 * Answered, which turns SQLite's not-a-database and corruption errors into such texts and lets
 * other errors propagate.
 */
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

std::string Problem(sqlite3* db) {
    const int applicationId = QueryInt(db, "PRAGMA application_id");
    // The id comes before the version, since user_version means nothing in a database of another
    // application.
    if (applicationId != kStoreApplicationId) return "it is not a settings store file";
    const int version = QueryInt(db, "PRAGMA user_version");
    if (version != kStoreSchemaVersion)
        return "its schema version is " + std::to_string(version) + ", this host reads version " +
               std::to_string(kStoreSchemaVersion);

    SqliteStatement objects(db, "SELECT type, name, sql FROM sqlite_schema ORDER BY name");
    std::set<std::string> found;
    while (objects.Next()) {
        const std::string type = objects.Text(0), name = objects.Text(1);
        const auto expected = std::find_if(kTables.begin(), kTables.end(),
                                           [&](const auto& table) { return name == table.first; });
        // SQLite keeps the creation text of a table, so even an added blank in kTables makes
        // existing stores fail here. An index, a view or a trigger fails too.
        if (type != "table" || expected == kTables.end() || objects.Text(2) != expected->second) {
            objects.Finish();
            return "its schema has an unexpected " + type + " '" + name + "'";
        }
        found.insert(name);
    }
    // The loop above finds what is too much, this one what is missing.
    for (const auto& table : kTables)
        if (!found.count(table.first)) return std::string("its schema lacks the table '") + table.first + "'";
    return {};
}

// Runs problem(db), answering SQLite's finding that the file is no database or is damaged as the problem.
template <class Finding> std::string Answered(sqlite3* db, Finding&& problem) {
    try {
        return problem(db);
    } catch (const SqliteError& error) {
        // The file could not be read as a database at all.
        if ((error.Code() & 0xFF) == SQLITE_NOTADB) return error.what();
        // The mask keeps the primary code of an extended one: 779 (SQLITE_CORRUPT_INDEX) & 0xFF is
        // 11, SQLITE_CORRUPT.
        if ((error.Code() & 0xFF) == SQLITE_CORRUPT)
            return std::string("it is damaged (") + error.what() + ")";
        // Errors such as a busy file say nothing about its validity, so the caller gets them as
        // they are.
        throw;
    }
}

std::string ReadDamage(sqlite3* db) {
    // quick_check answers a single row "ok" when it finds nothing, else one row a finding: the
    // rows "a" and "b" become "it is damaged (a; b)".
    SqliteStatement check(db, "PRAGMA quick_check");
    std::string verdict = check.Next() ? check.Text(0) : "no answer from the integrity check";
    while (check.Next())
        verdict += "; " + check.Text(0);
    return verdict == "ok" ? std::string() : "it is damaged (" + verdict + ")";
}

} // namespace

void CreateSchema(sqlite3* db) {
    // Opens no transaction of its own, and fails if one of the tables already exists.
    for (const auto& table : kTables)
        ExecuteSql(db, table.second);
    ExecuteSql(db, ("PRAGMA application_id = " + std::to_string(kStoreApplicationId)).c_str());
    ExecuteSql(db, ("PRAGMA user_version = " + std::to_string(kStoreSchemaVersion)).c_str());
}

std::string SchemaProblem(sqlite3* db) {
    return Answered(db, Problem);
}

std::string DamageProblem(sqlite3* db) {
    return Answered(db, ReadDamage);
}

} // namespace standin::settings
