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
    // A path that cannot be examined counts as absent instead of throwing.
    std::error_code ignored;
    return fs::exists(path, ignored);
}

} // namespace

namespace {

// A library that zelhost ships: beside it in the build, installed in its folder of libraries.
std::string ShippedLibrary(const char* file) {
    const fs::path folder = ProgramFolder();
    if (folder.empty()) return file;
    const fs::path installed = folder / ".." / ZEL_INSTALL_LIB_DIR / file;
    if (!Exists(folder / file) && Exists(installed)) return installed.lexically_normal();
    return folder / file;
}

} // namespace

std::string DefaultLibraryPath() {
    return ShippedLibrary(ZEL_PLUGIN_FILE);
}

std::string LineEditingModulePath() {
    return ShippedLibrary(ZEL_LINE_EDITING_FILE);
}

namespace {

// A file that zelhost ships: installed in that folder of the installed data, else where the sources keep it.
std::string Shipped(const char* folderOfData, const std::string& sourceFile) {
    const fs::path folder = ProgramFolder();
    const fs::path installed =
        (folder / ".." / ZEL_INSTALL_DATA_DIR / folderOfData / fs::path(sourceFile).filename())
            .lexically_normal();
    if (!folder.empty() && !Exists(folder / ZEL_PLUGIN_FILE) && Exists(installed)) return installed;
    return sourceFile;
}

} // namespace

std::string ScriptPagePath() {
    return Shipped("examples", ZEL_SCRIPT_PAGE_FILE);
}

std::vector<std::string> ScriptPagePaths(const Arguments& arguments) {
    std::vector<std::string> paths{ScriptPagePath()};
    for (const std::string& page : arguments.Values("--page"))
        paths.push_back(page);
    return paths;
}

std::string SchemaPath() {
    return Shipped("schema", ZEL_SCHEMA_FILE);
}

void UseInstalledResources() {
    const fs::path folder = ProgramFolder();
    const fs::path installed = (folder / ".." / ZEL_INSTALL_DATA_DIR).lexically_normal();
    if (!folder.empty() && Exists(installed / "catalogs")) zelbench::SetShippedResourceDir(installed);
}

} // namespace zelhost
