// Saves generation after generation of every key of a few repositories until it is killed. Each
// generation writes the same number to all keys, so a torn save would show as a mix.
//
// usage: settings_save_loop STORE FIRST_GENERATION
//
// Once the store is open it writes one line to standard output, so that the killer can time its kill from
// the start of the saves rather than from the start of the process.
#include "SaveLoopLayout.h"

#include "ZELSysSettingRepository.h"
#include "zelbench/Settings.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: settings_save_loop STORE FIRST_GENERATION\n";
        return 2;
    }
    try {
        zelbench::OpenStores(argv[1], std::string(argv[1]) + ".admin", false);
    } catch (const zelbench::StoreError& error) {
        std::cerr << error.what() << "\n";
        return 2;
    }
    std::cout << "saving" << std::endl;
    for (int generation = std::atoi(argv[2]);; ++generation) {
        for (const std::string& name : saveloop::RepositoryNames()) {
            ZELSysSettingRepository* repository = ZELSysSettingRepository::GetRepository(name.c_str());
            for (int k = 0; k < saveloop::kKeys; ++k)
                saveloop::WriteGeneration(*repository, k, generation);
            repository->Commit(0);
            if (repository->SaveRepository(nullptr) < 0) return 1;
        }
    }
}
