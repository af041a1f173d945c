// Opens a store file made of arbitrary bytes, as the user's store, as the administrator store of a user
// session, or as an administrator session's own, then reads everything in it and saves a key. A file that is
// no valid store is refused, never crashes anything, and is left exactly as it was, with nothing beside it.
//
// Input: byte 0, bits 0-1 the store's part (0 and 3 the user's store, 1 the administrator store of a user
// session, 2 that of an administrator session); the rest the file.
#include "FuzzStores.h"
#include "zelbench/HostReset.h"
#include "zelbench/Settings.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

zelfuzz::FuzzStores* stores = nullptr;

void Check(bool holds) {
    if (!holds) std::abort();
}

// Everything a session reads, then a save; what fails on the way is reported, never thrown further.
void ReadEverythingAndSave() {
    try {
        for (const std::string& name : zelbench::StoredRepositoryNames()) {
            const zelbench::Repository repository(name);
            for (const std::string& key : repository.Keys()) {
                repository.Get(key);
                repository.AdminValue(key);
                repository.Locked(key);
            }
        }
        zelbench::PreferenceRepository("Fuzz").Keys();
        const zelbench::Repository repository("Fuzz");
        repository.Set("Key", 1);
        repository.Save();
    } catch (const zelbench::StoreError& error) {
        // A damaged page that the open did not read, refused by SQLite when a read or a save reaches it, and
        // told with the file's name.
        Check(error.Path() == stores->User() || error.Path() == stores->Admin());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    stores = new zelfuzz::FuzzStores;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    zelbench::ResetHost();
    stores->Restore(); // no store at all
    const int part = data[0] & 3;
    const bool adminStore = part == 1 || part == 2, adminMode = part == 2;
    const std::string path = adminStore ? stores->Admin() : stores->User();
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    zeltest::WriteFile(path, bytes);

    try {
        zelbench::OpenStores(stores->User(), stores->Admin(), adminMode);
    } catch (const zelbench::StoreError& error) {
        Check(error.Path() == path);
        Check(zeltest::ReadFile(path) == bytes);
        // Nothing beside it: neither a journal nor a new file of a creation or a publication.
        for (const auto& entry : std::filesystem::directory_iterator(stores->Folder())) {
            const std::string name = entry.path().filename().string();
            Check(name == "settings.db" || name == "admin.db");
        }
        return 0;
    }
    ReadEverythingAndSave();
    return 0;
}
