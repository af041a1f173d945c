// Saves generation after generation of every key of a few repositories until it is killed. Each
// generation writes the same number to all keys, so a torn save would show as a mix.
//
// usage: settings_save_loop [--admin] STORE FIRST_GENERATION
//        settings_save_loop --create STORE
//
// STORE is the user's store, or with --admin the administrator store of an administrator session, which
// its saves publish. With --create the loop creates STORE again and again, removing it in between. Once
// the store is open it writes "saving" to standard output, so that the killer can time its kill from the
// start of the saves rather than from the start of the process, then "saved GENERATION" after each
// generation that every repository saved.
#include "SaveLoopLayout.h"

#include "ZELSysSettingRepository.h"
#include "zelbench/Settings.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {

int Usage() {
    std::cerr << "usage: settings_save_loop [--admin] STORE FIRST_GENERATION | --create STORE\n";
    return 2;
}

int CreateAgainAndAgain(const std::string& store) {
    for (bool first = true;; first = false) {
        unlink(store.c_str());
        zelbench::OpenStores(store, store + ".admin", false);
        if (first) std::cout << "saving" << std::endl;
    }
}

int SaveGenerations(int generation) {
    std::cout << "saving" << std::endl;
    for (;; ++generation) {
        for (const std::string& name : saveloop::RepositoryNames()) {
            ZELSysSettingRepository* repository = ZELSysSettingRepository::GetRepository(name.c_str());
            for (int k = 0; k < saveloop::kKeys; ++k)
                saveloop::WriteGeneration(*repository, k, generation);
            repository->Commit(0);
            if (repository->SaveRepository(nullptr) < 0) return 1;
        }
        std::cout << "saved " << generation << std::endl;
    }
}

} // namespace

int main(int argc, char** argv) {
    const bool admin = argc > 1 && std::strcmp(argv[1], "--admin") == 0;
    const bool create = argc > 1 && std::strcmp(argv[1], "--create") == 0;
    const int first = admin || create ? 2 : 1;
    if (argc != first + (create ? 1 : 2)) return Usage();
    const std::string store = argv[first];
    try {
        if (create) return CreateAgainAndAgain(store);
        if (admin)
            zelbench::OpenStores(store + ".user", store, true);
        else
            zelbench::OpenStores(store, store + ".admin", false);
    } catch (const zelbench::StoreError& error) {
        std::cerr << error.what() << "\n";
        return 2;
    }
    return SaveGenerations(std::atoi(argv[first + 1]));
}
