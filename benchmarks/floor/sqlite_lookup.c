/* The floor of `zelhost settings get`: one value of a store read through the SQLite API and printed, exit 1
 * when the key has none. Usage: bench_floor_sqlite_lookup STORE REPOSITORY KEY */
#include <sqlite3.h>
#include <stdio.h>

int main(int argc, char** argv) {
    sqlite3* db = NULL;
    sqlite3_stmt* read = NULL;
    int status = 1;
    if (argc != 4) return 2;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, NULL) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "SELECT value FROM setting WHERE repository = ? AND key = ?", -1, &read,
                           NULL) != SQLITE_OK) {
        sqlite3_close(db);
        return 2;
    }
    sqlite3_bind_text(read, 1, argv[2], -1, SQLITE_STATIC);
    sqlite3_bind_text(read, 2, argv[3], -1, SQLITE_STATIC);
    if (sqlite3_step(read) == SQLITE_ROW) {
        printf("%s\n", (const char*)sqlite3_column_text(read, 0));
        status = 0;
    }
    sqlite3_finalize(read);
    sqlite3_close(db);
    return status;
}
