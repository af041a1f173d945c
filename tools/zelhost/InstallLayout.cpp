#include "InstallLayout.h"

#include "zelbench/Dialog.h"

#include <filesystem>
#include <system_error>

namespace zelhost {

namespace {

namespace fs = std::filesystem;

// The folder of the running program.
fs::path ProgramFolder() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : self.parent_path();
}

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

} // namespace

std::string DefaultLibraryPath() {
    const fs::path folder = ProgramFolder();
    if (folder.empty()) return ZEL_PLUGIN_FILE;
    const fs::path installed = folder / ".." / ZEL_INSTALL_LIB_DIR / ZEL_PLUGIN_FILE;
    if (!Exists(folder / ZEL_PLUGIN_FILE) && Exists(installed)) return installed.lexically_normal();
    return folder / ZEL_PLUGIN_FILE;
}

std::string SchemaPath() {
    const fs::path folder = ProgramFolder();
    const fs::path installed =
        folder / ".." / ZEL_INSTALL_DATA_DIR / "schema" / fs::path(ZEL_SCHEMA_FILE).filename();
    if (!folder.empty() && !Exists(folder / ZEL_PLUGIN_FILE) && Exists(installed))
        return installed.lexically_normal();
    return ZEL_SCHEMA_FILE;
}

void UseInstalledResources() {
    const fs::path folder = ProgramFolder();
    const fs::path installed = (folder / ".." / ZEL_INSTALL_DATA_DIR).lexically_normal();
    if (!folder.empty() && Exists(installed / "catalogs")) zelbench::SetShippedResourceDir(installed);
}

} // namespace zelhost
