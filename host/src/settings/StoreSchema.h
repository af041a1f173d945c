#pragma once
// The layout of a settings store file: tables of setting values, administrator locks and preference
// values, marked by an application id and a schema version in the file header.
#include <sqlite3.h>

#include <string>

namespace standin::settings {

constexpr int kStoreApplicationId = 0x5A454C53; // "ZELS"
constexpr int kStoreSchemaVersion = 1;

// Creates the tables and the markers when the file holds no schema yet; leaves a store as it is. Runs in
// the caller's write transaction.
void CreateSchemaIfEmpty(sqlite3* db);

// Why the file is not a valid store (damaged, another file, another schema or version), or empty when it
// is one. Only reads.
std::string SchemaProblem(sqlite3* db);

} // namespace standin::settings
