/*
 * Names the default places of the two stores and finds what would stop a session from using them.
 * ReachStoreFile turns a failed stat() into a StoreError, whose reason ReachProblem finds by
 * walking the folders on the way. RefuseOneFileInTwoRoles calls it for both stores before it
 * compares them. JournalNameProblem and SharingWarnings return texts instead of throwing and leave
 * the decision to the caller. No state is kept between calls, so an answer holds only for the
 * moment it is given.
 */
#include "StorePaths.h"

#include "AtomicFile.h"
#include "zelrecords/Settings.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace standin::settings {

namespace fs = std::filesystem;

namespace {

// What follows the store's name in the name of its longest companion, its rollback journal.
constexpr std::string_view kJournalSuffix = "-journal";

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    // For a process started without HOME, the password database names the home folder of the real
    // user.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir)
        return entry->pw_dir;
    throw zelrecords::StoreError("",
                                 "cannot find the settings store: neither XDG_CONFIG_HOME nor HOME is set");
}

[[noreturn]] void ThrowUnreachable(const std::string& path, const std::string& reason) {
    throw zelrecords::StoreError(path, "settings store " + path + " cannot be opened: " + reason);
}

fs::path Absolute(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    return error ? fs::path(path) : absolute;
}

// The folders on the way to path as it is written, outermost first.
std::vector<fs::path> FoldersOnTheWay(const std::string& path) {
    std::vector<fs::path> folders;
    for (fs::path folder = Absolute(path).parent_path(); !folder.empty(); folder = folder.parent_path()) {
        folders.push_back(folder);
        // The root is its own parent, so without this stop the loop would never end.
        if (folder == folder.root_path()) break;
    }
    std::reverse(folders.begin(), folders.end());
    return folders;
}

// The file that path names, its links followed and its folders made canonical where they are there.
std::string ResolvedPath(const std::string& path) {
    std::string target = path;
    try {
        target = LinkTarget(path);
    } catch (const FileError&) {
        // Reaching the file has said why already; the path as written names it then.
    }
    std::error_code error;
    // weakly_canonical resolves the part of the path that exists and only normalizes the rest, so
    // a store that is still to be made can be compared too.
    const fs::path resolved = fs::weakly_canonical(target, error);
    return error ? Absolute(target).lexically_normal().string() : resolved.string();
}

std::string Mode(mode_t mode) {
    char text[8];
    // Only the permission, set-id and sticky bits are kept: a regular file's st_mode of 0100644
    // gives "0644".
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

// Why stat() failed with error for the store at path, and what this user needs.
std::string ReachProblem(const std::string& path, int error, bool makes) {
    constexpr const char* kSearch =
        "reaching the store needs search permission (x) on every folder on its way";
    switch (error) {
    case EACCES:
        // The order matters: below a folder that may not be entered the deeper tests fail with
        // EACCES too, so the first refusal is the folder to name. AT_EACCESS tests the effective
        // user, as stat() does.
        for (const fs::path& folder : FoldersOnTheWay(path))
            if (faccessat(AT_FDCWD, folder.c_str(), X_OK, AT_EACCESS) != 0 && errno == EACCES)
                return "the folder " + folder.string() +
                       " is there, but this user may not enter it: " + kSearch +
                       (makes ? ", and making or saving it write permission (w) on its own folder" : "");
        // Reached when none of the folders as written refuses, as when the barred folder lies
        // behind a symbolic link at the store's own name.
        return std::string("this user may not enter a folder on its way: ") + kSearch;
    case ENOTDIR:
        for (const fs::path& folder : FoldersOnTheWay(path)) {
            struct stat status {};
            if (stat(folder.c_str(), &status) == 0 && !S_ISDIR(status.st_mode))
                return folder.string() + " on its way is a file, not a folder";
        }
        return "a part of its path that would be a folder is none";
    case ELOOP:
        return "its symbolic links lead round in a loop, or through more links than the system follows";
    case ENAMETOOLONG:
        return "its path, or a name in it, is longer than the file system takes";
    default:
        return std::string("it cannot be reached: ") + std::strerror(error);
    }
}

// The longest name that the file system of the folder takes: asked of the nearest folder that is there.
std::size_t LongestName(const fs::path& folder) {
    for (fs::path there = folder; !there.empty(); there = there.parent_path()) {
        // pathconf() answers -1 for a folder that is not there yet, so the walk climbs to its
        // parent; NAME_MAX serves when no folder gives a limit.
        if (const long longest = pathconf(there.c_str(), _PC_NAME_MAX); longest > 0)
            return static_cast<std::size_t>(longest);
        if (there == there.root_path()) break;
    }
    return NAME_MAX;
}

} // namespace

std::string DefaultUserStorePath() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    // HomeFolder is called only when XDG_CONFIG_HOME is unset, empty or relative, so its
    // StoreError cannot arise while an absolute one is set.
    const fs::path base =
        configHome && *configHome == '/' ? fs::path(configHome) : fs::path(HomeFolder()) / ".config";
    return (base / "zelhost" / "settings.db").string();
}

std::string DefaultAdminStorePath() {
    return "/etc/zelhost/admin.db";
}

std::optional<struct stat> ReachStoreFile(const std::string& path, bool makes) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        // errno is taken at once, since the calls that ReachProblem makes can overwrite it.
        const int error = errno;
        // ENOENT also covers a missing folder on the way and a link whose target is missing, so
        // nullopt does not promise that the store's folder exists.
        if (error == ENOENT) return std::nullopt;
        ThrowUnreachable(path, ReachProblem(path, error, makes));
    }
    // Only a regular file is tested for reading; a folder or a device at the path comes back with
    // its status, and the caller has to look at its type.
    if (S_ISREG(status.st_mode) && faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) != 0 &&
        errno == EACCES)
        ThrowUnreachable(path, "this user may not read the file (mode " + Mode(status.st_mode) +
                                   "): reading the store needs read permission (r) on it");
    return status;
}

void RefuseOneFileInTwoRoles(const std::string& userPath, const std::string& adminPath) {
    const std::optional<struct stat> user = ReachStoreFile(userPath, true),
                                     admin = ReachStoreFile(adminPath, false);
    // Two existing files are one when device and inode agree, which also catches hard links that
    // no comparison of paths could show. While either is missing there is no inode to compare, so
    // the resolved paths decide.
    const bool same = user && admin ? user->st_dev == admin->st_dev && user->st_ino == admin->st_ino
                                    : ResolvedPath(userPath) == ResolvedPath(adminPath);
    if (!same) return;
    throw zelrecords::StoreError(userPath, "settings store " + userPath + " is the administrator store " +
                                               adminPath +
                                               " too: a session keeps its own values apart from the "
                                               "administrator's values and locks, in two files; nothing was "
                                               "written");
}

std::string JournalNameProblem(const std::string& path) {
    const fs::path absolute = Absolute(path);
    const std::size_t name = absolute.filename().string().size(),
                      longestName = LongestName(absolute.parent_path());
    const std::string journal =
        "its journal beside it, named as the store with \"" + std::string(kJournalSuffix) + "\" after";
    // With a limit of 255 the 8 bytes of the suffix leave 247: a name of 247 bytes gives a journal
    // name of 255 and passes, one of 248 gives 256 and is refused.
    if (name + kJournalSuffix.size() > longestName)
        return "its name is " + std::to_string(name) + " bytes long, and " + journal +
               ", would be longer than the " + std::to_string(longestName) +
               " bytes that the file system takes for a name: a store's name may be " +
               std::to_string(longestName - kJournalSuffix.size()) + " bytes long at most";
    // PATH_MAX counts the closing null byte, so the longest usable path is one byte shorter.
    const std::size_t length = absolute.string().size(), longestPath = PATH_MAX - 1;
    if (length + kJournalSuffix.size() > longestPath)
        return "its path is " + std::to_string(length) + " bytes long, and the path of " + journal +
               ", would be longer than the " + std::to_string(longestPath) +
               " bytes that the system takes for a path: a store's path may be " +
               std::to_string(longestPath - kJournalSuffix.size()) + " bytes long at most";
    return {};
}

std::vector<std::string> SharingWarnings(const std::string& path) {
    std::vector<std::string> warnings;
    const std::string file = ResolvedPath(path);
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return warnings;
    if (!(status.st_mode & S_IROTH))
        warnings.push_back("users cannot read it (mode " + Mode(status.st_mode) +
                           "), and their sessions are refused: chmod 0644 " + file + " lets them");
    // Tested apart from reading: mode 0660 gives both warnings, mode 0666 only this one.
    if (status.st_mode & (S_IWGRP | S_IWOTH))
        warnings.push_back("users besides its owner may write it (mode " + Mode(status.st_mode) +
                           ") and change the administrator's values and locks: chmod 0644 " + file +
                           " keeps them from it");
    const std::vector<fs::path> folders = FoldersOnTheWay(file);
    for (const fs::path& folder : folders) {
        struct stat folderStatus {};
        if (stat(folder.c_str(), &folderStatus) == 0 && !(folderStatus.st_mode & S_IXOTH))
            warnings.push_back("users cannot enter its folder " + folder.string() + " (mode " +
                               Mode(folderStatus.st_mode) + "), and their sessions are refused: chmod 0755 " +
                               folder.string() + " lets them");
    }
    struct stat own {};
    // In a folder with the sticky bit, such as one of mode 1777, users may add files but not
    // rename or remove another's, so no warning is due.
    if (!folders.empty() && stat(folders.back().c_str(), &own) == 0 && (own.st_mode & (S_IWGRP | S_IWOTH)) &&
        !(own.st_mode & S_ISVTX))
        warnings.push_back("users besides its owner may write its folder " + folders.back().string() +
                           " (mode " + Mode(own.st_mode) +
                           ") and put another file in its place: chmod 0755 " + folders.back().string() +
                           " keeps them from it");
    return warnings;
}

} // namespace standin::settings
