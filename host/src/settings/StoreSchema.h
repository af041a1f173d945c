#pragma once
// The layout of a settings store file: tables of setting values, administrator locks and preference
// values, marked by an application id and a schema version in the file header.
#include <sqlite3.h>

#include <string>

namespace standin::settings {

constexpr int kStoreApplicationId = 0x5A454C53; // "ZELS"
constexpr int kStoreSchemaVersion = 1;

// Creates the tables and the markers in an empty database.
void CreateSchema(sqlite3* db);

// Why the file is not a valid store (another file, another schema or version), or empty when it is one.
// Reads the header and the schema only, so that an open costs the same whatever the size of the store.
std::string SchemaProblem(sqlite3* db);
// What damage reading every page of the file finds, or empty when none. Only reads.
std::string DamageProblem(sqlite3* db);

} // namespace standin::settings
