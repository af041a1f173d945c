#pragma once
// Where the stores live unless the session is told otherwise, and whether a session reaches them.
#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

namespace standin::settings {

// $XDG_CONFIG_HOME/zelhost/settings.db (an absolute XDG_CONFIG_HOME only), else
// ~/.config/zelhost/settings.db.
std::string DefaultUserStorePath();
// /etc/zelhost/admin.db: a place that users cannot write, as desktop lockdown systems keep theirs.
std::string DefaultAdminStorePath();

// The status of the store file at path, its links followed, and nullopt only where nothing is there
// (ENOENT). Throws zelrecords::StoreError naming the cause and what this user needs where the file cannot be
// reached or read: a folder on the way that this user may not enter, a file in place of a folder, links that
// go round, a name too long, a failing disk. makes: the session would make or save the store there.
std::optional<struct stat> ReachStoreFile(const std::string& path, bool makes);

// Refuses (zelrecords::StoreError) a user store and an administrator store that are one file, by the same
// path, through links or as two names of one file; their reach is checked first, as ReachStoreFile does.
void RefuseOneFileInTwoRoles(const std::string& userPath, const std::string& adminPath);

// What keeps a store written in place at path from keeping its journal beside it: a name or a path that the
// file system would refuse for the journal; empty when nothing does.
std::string JournalNameProblem(const std::string& path);

// What in the modes of the administrator store at path and of its folders would keep users from reading it
// or let them write it, one warning each.
std::vector<std::string> SharingWarnings(const std::string& path);

} // namespace standin::settings
