/*
 * Works out where the user and administrator stores live from the environment and plain path
 * arithmetic; no folder or file is created or checked here.
 */
#include "StorePaths.h"

#include "zelrecords/Settings.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace standin::settings {

namespace {

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    // The account database stands in when HOME is unset or empty. The folder is copied into the
    // returned string, as getpwuid may reuse its buffer.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir)
        return entry->pw_dir;
    throw zelrecords::StoreError("",
                                 "cannot find the settings store: neither XDG_CONFIG_HOME nor HOME is set");
}

} // namespace

std::string DefaultUserStorePath() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored like an empty one: with "conf" there and HOME=/home/u,
    // the store is /home/u/.config/zelhost/settings.db.
    const std::filesystem::path base = configHome && *configHome == '/'
                                           ? std::filesystem::path(configHome)
                                           : std::filesystem::path(HomeFolder()) / ".config";
    return (base / "zelhost" / "settings.db").string();
}

std::string AdminStorePathBeside(const std::string& userStorePath) {
    return (std::filesystem::path(userStorePath).parent_path() / "admin.db").string();
}

} // namespace standin::settings
