// Saves generation after generation of every key of a few repositories until it is killed. Each
// generation writes the same number to all keys, so a torn save would show as a mix.
//
// usage: settings_save_loop [--admin] STORE FIRST_GENERATION
//        settings_save_loop --create STORE
//        settings_save_loop --writer STORE ID ROUNDS
//
// STORE is the user's store, or with --admin the administrator store of an administrator session, which
// its saves publish. With --create the loop creates STORE again and again, removing it in between. Once
// the store is open it writes "saving" to standard output, so that the killer can time its kill from the
// start of the saves rather than from the start of the process, then "saved GENERATION" after each
// generation that every repository saved.
//
// With --writer it is one of several writers of one store, each in a session of its own that stays open:
// for ROUNDS rounds it sets the keys of its own in repository "Writers", "ID" to the round and "ID-N" to the
// last round whose number ends in N (N from 0 to 15, the round modulo 16), and saves.
#include "SaveLoopLayout.h"

#include "ZELSysSettingRepository.h"
#include "zelbench/Settings.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {

int Usage() {
    std::cerr << "usage: settings_save_loop [--admin] STORE FIRST_GENERATION | --create STORE | "
                 "--writer STORE ID ROUNDS\n";
    return 2;
}

int CreateAgainAndAgain(const std::string& store) {
    for (bool first = true;; first = false) {
        unlink(store.c_str());
        zelbench::OpenStores(store, store + ".admin", false);
        if (first) std::cout << "saving" << std::endl;
    }
}

int Write(const std::string& id, int rounds) {
    std::cout << "saving" << std::endl;
    ZELSysSettingRepository* repository = ZELSysSettingRepository::GetRepository("Writers");
    for (int round = 0; round < rounds; ++round) {
        repository->WriteAttr(id.c_str(), &round, 1);
        repository->WriteAttr(saveloop::WriterKey(id, round).c_str(), &round, 1);
        repository->Commit(0);
        if (repository->SaveRepository(nullptr) < 0) return 1;
    }
    return 0;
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
    if (argc == 5 && std::strcmp(argv[1], "--writer") == 0) {
        try {
            zelbench::OpenStores(argv[2], std::string(argv[2]) + ".admin", false);
        } catch (const zelbench::StoreError& error) {
            std::cerr << error.what() << "\n";
            return 2;
        }
        return Write(argv[3], std::atoi(argv[4]));
    }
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
