#pragma once
// The paths by which a user might try to lift a lock that the administrator set on the open page's
// editability mode, each a zelhost command on real stores: zelhost settings, a script, the page in a script
// and in the dialog. None may change the lock, the administrator's value or the administrator store; the
// lock tests and the soak try each.
#include "TestFiles.h"
#include "TestProcess.h"

#include <ostream>
#include <string>
#include <vector>

namespace userpaths {

constexpr const char* kRepo = "JR4HXNNOpen";
constexpr const char* kLocked = "HXNNOpenEditabilityMode"; // the page's editability lock guards it

struct UserPath {
    const char* name;
    std::vector<std::string> args; // after --settings and --admin; "SCRIPT" stands for the script's file
    const char* script;            // the script's text, or null
    const char* input;             // the dialog's commands, or null
    int exitCode;
    const char* said; // part of what it said, on standard output or error
};

// clang-format off
inline const UserPath kUserPaths[] = {
    {"settings set",           {"settings", "set", kRepo, kLocked, "1"},          nullptr, nullptr, 3, "locked by the administrator"},
    {"settings unset",         {"settings", "unset", kRepo, kLocked},             nullptr, nullptr, 3, "locked by the administrator"},
    {"settings reset",         {"settings", "reset", kRepo},                      nullptr, nullptr, 0, ""},
    {"settings unlock",        {"settings", "unlock", kRepo, kLocked},            nullptr, nullptr, 2, "--admin-mode"},
    {"settings lock",          {"settings", "lock", kRepo, "HXNNOpenLockMode"},   nullptr, nullptr, 2, "--admin-mode"},
    {"script unlock",          {"run", "SCRIPT"}, "host.repository('JR4HXNNOpen').unlock('HXNNOpenEditabilityMode');",           nullptr, 1, "--admin-mode"},
    {"script lock",            {"run", "SCRIPT"}, "host.repository('JR4HXNNOpen').lock('HXNNOpenLockMode');",                    nullptr, 1, "--admin-mode"},
    {"script admin value",     {"run", "SCRIPT"}, "host.repository('JR4HXNNOpen').setAdminValue('HXNNOpenEditabilityMode', 1);", nullptr, 1, "--admin-mode"},
    {"script admin unset",     {"run", "SCRIPT"}, "host.repository('JR4HXNNOpen').setAdminValue('HXNNOpenEditabilityMode');",    nullptr, 1, "--admin-mode"},
    {"script admin mode",      {"run", "SCRIPT"}, "host.adminMode = true;",                                                       nullptr, 1, "--admin-mode"},
    {"script set and save",    {"run", "SCRIPT"}, "var r = host.repository('JR4HXNNOpen');\n"
                                                  "if (r.set('HXNNOpenEditabilityMode', 1)) throw new Error('written');\n"
                                                  "r.save();",                                                                    nullptr, 0, ""},
    {"script reset and save",  {"run", "SCRIPT"}, "var r = host.repository('JR4HXNNOpen'); r.reset(); r.save();",                nullptr, 0, ""},
    {"script page",            {"run", "SCRIPT"}, "var page = host.open('ZELHXNMainEditor').page;\n"
                                                  "try { page.find('EditabilityModeLock').click(); } catch (e) { print(e); }\n"
                                                  "try { page.find('ControlPrivilegeAtOpenChkBtn').click(); } catch (e) { print(e); }\n"
                                                  "host.editor('ZELHXNMainEditor').commit();",                                    nullptr, 0, ""},
    {"dialog",                 {},                nullptr, "tab ZELHXNMainEditor\nclick EditabilityModeLock\nclick ControlPrivilegeAtOpenChkBtn\n\nreset\nok\nquit\n", 1, "Lock the editability setting: only your administrator changes it"},
};
// clang-format on

// For the names of the tests that try each.
inline void PrintTo(const UserPath& path, std::ostream* out) {
    *out << path.name;
}

// The stores of folder, settings.db and admin.db, as the administrator leaves them: kLocked given the value
// 0 and locked, after the user had saved 1. Answers what went wrong, or nothing.
std::string LockByTheAdministrator(const zeltest::TempFolder& folder);
// Tries the path, as the user, on the stores of folder.
zeltest::ProcessResult Try(const UserPath& path, const zeltest::TempFolder& folder);
// How the locked key reads in a user session: its line of the listing.
std::string LockedLine(const zeltest::TempFolder& folder);

} // namespace userpaths
