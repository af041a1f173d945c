#include "LongPathVfs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

namespace standin::settings {

namespace {

// The longest path that SQLite's own access copies whole: its MAX_PATHNAME on this system.
constexpr std::size_t kOwnLongestPath = 512;

// What a log or a journal opened by a short name keeps after SQLite's own part of the file: the name, which
// must live as long as the file, the folder that the name reaches, and the methods of the file with a close
// of this access's own.
struct ShortName {
    sqlite3_io_methods methods;
    const sqlite3_io_methods* own;
    int folder;
    char name[sizeof "/proc/self/fd//" + 3 * sizeof(int) + NAME_MAX + 1];
};

sqlite3_vfs* Own(sqlite3_vfs* vfs) {
    return static_cast<sqlite3_vfs*>(vfs->pAppData);
}

// Where ShortName starts in a file of this access: after SQLite's own part, aligned.
std::size_t shortNameOffset = 0;

ShortName& ShortNameOf(sqlite3_file* file) {
    return *reinterpret_cast<ShortName*>(reinterpret_cast<char*>(file) + shortNameOffset);
}

int CloseShortNamed(sqlite3_file* file) {
    ShortName& shortName = ShortNameOf(file);
    file->pMethods = shortName.own;
    const int rc = shortName.own->xClose(file);
    close(shortName.folder);
    return rc;
}

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    sqlite3_vfs* own = Own(vfs);
    const int companion = SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL;
    if (!name || !(flags & companion) || std::strlen(name) < kOwnLongestPath)
        return own->xOpen(own, name, file, flags, outFlags);
    // SQLite names files by their full path, which begins with a slash.
    const char* slash = std::strrchr(name, '/');
    ShortName& shortName = ShortNameOf(file);
    const std::string folder(name, slash == name ? 1 : static_cast<std::size_t>(slash - name));
    shortName.folder = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (shortName.folder < 0) return SQLITE_CANTOPEN;
    // Zeroed to its end: SQLite reads a file name up to two zero bytes.
    std::memset(shortName.name, 0, sizeof shortName.name);
    const int length = std::snprintf(shortName.name, sizeof shortName.name - 1, "/proc/self/fd/%d/%s",
                                     shortName.folder, slash + 1);
    const int rc = length > 0 && static_cast<std::size_t>(length) < sizeof shortName.name - 1
                       ? own->xOpen(own, shortName.name, file, flags, outFlags)
                       : SQLITE_CANTOPEN;
    if (rc != SQLITE_OK) {
        close(shortName.folder);
        return rc;
    }
    shortName.own = file->pMethods;
    shortName.methods = *file->pMethods;
    shortName.methods.xClose = CloseShortNamed;
    file->pMethods = &shortName.methods;
    return SQLITE_OK;
}

const char* Register() {
    sqlite3_vfs* own = sqlite3_vfs_find("unix");
    if (!own) return nullptr;
    static sqlite3_vfs vfs = *own;
    shortNameOffset = (static_cast<std::size_t>(own->szOsFile) + alignof(ShortName) - 1) /
                      alignof(ShortName) * alignof(ShortName);
    vfs.szOsFile = static_cast<int>(shortNameOffset + sizeof(ShortName));
    vfs.mxPathname = PATH_MAX;
    vfs.pNext = nullptr;
    vfs.zName = "zel-long-paths";
    vfs.pAppData = own;
    vfs.xOpen = Open;
    if (sqlite3_vfs_register(&vfs, 0) != SQLITE_OK) return nullptr;
    return vfs.zName;
}

} // namespace

const char* LongPathVfs() {
    static const char* const name = Register();
    return name;
}

} // namespace standin::settings
