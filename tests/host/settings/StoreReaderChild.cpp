// Reads a store again and again, as the administrator store of a user session (read-only, as a user who
// may not write it reads it), until a file appears, and counts what it found.
//
// usage: settings_store_reader USER_STORE ADMIN_STORE STOP_FILE
//
// Each read opens the stores afresh and reads every key of the save loop's repositories. Once STOP_FILE
// exists it writes one line, "reads N failures N torn N absent N", and the first failure on standard error.
#include "SaveLoopLayout.h"

#include "zelbench/Settings.h"

#include <unistd.h>

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: settings_store_reader USER_STORE ADMIN_STORE STOP_FILE\n";
        return 2;
    }
    long reads = 0, failures = 0, torn = 0, absent = 0;
    while (access(argv[3], F_OK) != 0) {
        ++reads;
        try {
            zelbench::OpenStores(argv[1], argv[2], false);
            for (const std::string& name : saveloop::RepositoryNames()) {
                const zelbench::Repository repository(name);
                const int generation = saveloop::WholeGeneration(
                    [&](const std::string& key) { return repository.AdminValue(key); });
                if (generation == saveloop::kTorn) ++torn;
                if (generation == saveloop::kNoGeneration) ++absent;
            }
        } catch (const zelbench::StoreError& error) {
            if (failures++ == 0) std::cerr << error.what() << "\n";
        }
    }
    std::cout << "reads " << reads << " failures " << failures << " torn " << torn << " absent " << absent
              << std::endl;
    return 0;
}
