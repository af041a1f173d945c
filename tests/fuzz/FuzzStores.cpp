/*
 * Holds both store files in memory as Keep found them, so Restore can empty the folder and write
 * them back.
 */
#include "FuzzStores.h"

#include "zelbench/Settings.h"

#include <filesystem>

namespace zelfuzz {

namespace fs = std::filesystem;

void FuzzStores::Keep() {
    hasUser_ = fs::exists(User());
    hasAdmin_ = fs::exists(Admin());
    user_ = zeltest::ReadFile(User());
    admin_ = zeltest::ReadFile(Admin());
}

void FuzzStores::Restore() {
    zelbench::ResetSettings();
    for (const auto& entry : fs::directory_iterator(Folder()))
        fs::remove_all(entry.path());
    // A store absent at Keep stays absent, rather than coming back as an empty file.
    if (hasUser_) zeltest::WriteFile(User(), user_);
    if (hasAdmin_) zeltest::WriteFile(Admin(), admin_);
}

} // namespace zelfuzz
