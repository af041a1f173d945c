/*
 * Plays the administrator and the user against one folder's two store files, each step a zelhost
 * process of its own, so the stores carry the state from step to step. LockByTheAdministrator has
 * to run before Try for there to be a lock to test.
 */
#include "UserPaths.h"

namespace userpaths {

namespace {

zeltest::ProcessResult OnTheStores(const zeltest::TempFolder& folder, std::vector<std::string> args,
                                   const std::string& input = "/dev/null") {
    args.insert(args.begin(), {"--settings", folder.File("settings.db"), "--admin", folder.File("admin.db")});
    return zeltest::RunZelhost(folder, args, {}, input);
}

} // namespace

std::string LockByTheAdministrator(const zeltest::TempFolder& folder) {
    // The user's 1 goes first, because a set without --admin-mode is refused once the key is
    // locked.
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"settings", "set", kRepo, kLocked, "1"},
                                               {"--admin-mode", "settings", "set", kRepo, kLocked, "0"},
                                               {"--admin-mode", "settings", "lock", kRepo, kLocked}}) {
        const zeltest::ProcessResult done = OnTheStores(folder, args);
        if (done.exitCode != 0) return done.err;
    }
    return {};
}

zeltest::ProcessResult Try(const UserPath& path, const zeltest::TempFolder& folder) {
    std::vector<std::string> args = path.args;
    // Works on a copy of the path's arguments; the placeholder becomes the file's path in the same
    // step that writes the script there.
    for (std::string& arg : args)
        if (arg == "SCRIPT") zeltest::WriteFile(arg = folder.File("path.js"), path.script);
    if (!path.input) return OnTheStores(folder, args);
    zeltest::WriteFile(folder.File("input"), path.input);
    return OnTheStores(folder, args, folder.File("input"));
}

std::string LockedLine(const zeltest::TempFolder& folder) {
    const std::string listing = OnTheStores(folder, {"settings", "list", kRepo}).out;
    const auto at = listing.find(std::string(kLocked) + " = ");
    // Without a final newline the length is still large enough for substr to run to the end.
    return at == std::string::npos ? std::string() : listing.substr(at, listing.find('\n', at) - at);
}

} // namespace userpaths
