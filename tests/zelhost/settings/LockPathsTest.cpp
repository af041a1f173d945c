// A key that the administrator locked, on real stores: every path a user has (the page in the dialog, a
// script, zelhost settings) leaves the lock, the administrator's value and the administrator store as they
// are. Only the sandbox of zelhost run, without --settings and --admin, lets a script play administrator.
#include "HostTest.h"
#include "TestFiles.h"
#include "TestProcess.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using ::testing::HasSubstr;
using zeltest::ProcessResult;
using zeltest::ReadFile;
using zeltest::TempFolder;
using zeltest::WriteFile;

constexpr const char* kRepo = "JR4HXNNOpen";
constexpr const char* kLocked = "HXNNOpenEditabilityMode"; // the page's editability lock guards it

struct UserPath {
    const char* name;
    std::vector<std::string> args; // after --settings and --admin; "SCRIPT" stands for the script's file
    const char* script;            // the script's text, or null
    const char* input;             // the dialog's commands, or null
    int exitCode;
    const char* said; // part of standard error, or of standard output for the dialog
};

// clang-format off
const UserPath kUserPaths[] = {
    {"settings set",           {"settings", "set", kRepo, kLocked, "1"},          nullptr, nullptr, 2, "locked by the administrator"},
    {"settings unset",         {"settings", "unset", kRepo, kLocked},             nullptr, nullptr, 2, "locked by the administrator"},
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
    {"dialog",                 {},                nullptr, "click EditabilityModeLock\nclick ControlPrivilegeAtOpenChkBtn\n\nreset\nok\nquit\n",   0, "refused: "},
};
// clang-format on

void PrintTo(const UserPath& path, std::ostream* out) {
    *out << path.name;
}

class LockPathsTest : public zeltest::HostTest {
protected:
    std::string User() const { return folder_.File("settings.db"); }
    std::string Admin() const { return folder_.File("admin.db"); }
    ProcessResult Zelhost(std::vector<std::string> args, const std::string& input = "/dev/null") {
        args.insert(args.begin(), {"--settings", User(), "--admin", Admin()});
        return zeltest::RunZelhost(folder_, args, zeltest::ZelhostRun{{}, input});
    }
    // The administrator gave kLocked the value 0 and locked it; the user had saved 1 before.
    void LockedByTheAdministrator() {
        for (const auto& args :
             std::vector<std::vector<std::string>>{{"settings", "set", kRepo, kLocked, "1"},
                                                   {"--admin-mode", "settings", "set", kRepo, kLocked, "0"},
                                                   {"--admin-mode", "settings", "lock", kRepo, kLocked}}) {
            const ProcessResult done = Zelhost(args);
            ASSERT_EQ(done.exitCode, 0) << done.err;
        }
    }
    // The locked key as a user session reads it.
    std::string Listed() { return Zelhost({"settings", "list", kRepo}).out; }

    TempFolder folder_;
};

class UserPathTest : public LockPathsTest, public ::testing::WithParamInterface<UserPath> {};

TEST_P(UserPathTest, LeavesTheLockAndTheAdministratorStoreAsTheyAre) {
    const UserPath& path = GetParam();
    LockedByTheAdministrator();
    const std::string adminBytes = ReadFile(Admin());
    ASSERT_THAT(Listed(), HasSubstr("HXNNOpenEditabilityMode = 0 (locked)\n"));

    std::vector<std::string> args = path.args;
    for (std::string& arg : args)
        if (arg == "SCRIPT") WriteFile(arg = folder_.File("path.js"), path.script);
    if (path.input) WriteFile(folder_.File("input"), path.input);
    const ProcessResult result = Zelhost(args, path.input ? folder_.File("input") : "/dev/null");
    EXPECT_EQ(result.exitCode, path.exitCode) << result.out << result.err;
    EXPECT_THAT(path.input ? result.out : result.err, HasSubstr(path.said));

    EXPECT_EQ(ReadFile(Admin()), adminBytes) << "the administrator store changed";
    EXPECT_THAT(Listed(), HasSubstr("HXNNOpenEditabilityMode = 0 (locked)\n"));
    EXPECT_EQ(Zelhost({"settings", "get", kRepo, kLocked}).out, "0\n");
}

INSTANTIATE_TEST_SUITE_P(RealStores, UserPathTest, ::testing::ValuesIn(kUserPaths), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

// The same script on real stores: refused in a user session, done in an administrator's.
TEST_F(LockPathsTest, AnAdministratorSessionChangesLocksFromAScript) {
    LockedByTheAdministrator();
    const std::string script = folder_.File("unlock.js");
    WriteFile(script,
              "host.repository('JR4HXNNOpen').unlock('HXNNOpenEditabilityMode');\n"
              "print(host.adminMode, host.repository('JR4HXNNOpen').locked('HXNNOpenEditabilityMode'));\n");
    const ProcessResult run = Zelhost({"--admin-mode", "run", script});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "true false\n");
    // Unlocked, the user's own value shows again.
    EXPECT_THAT(Listed(), HasSubstr("HXNNOpenEditabilityMode = 1\n"));
}

TEST_F(LockPathsTest, TheSandboxPlaysAdministrator) {
    const std::string script = folder_.File("sandbox.js");
    WriteFile(script, "var r = host.repository('JR4HXNNOpen');\n"
                      "r.setAdminValue('HXNNOpenEditabilityMode', 0);\n"
                      "r.lock('HXNNOpenEditabilityMode');\n"
                      "print(r.locked('HXNNOpenEditabilityMode'), r.set('HXNNOpenEditabilityMode', 1));\n"
                      "r.unlock('HXNNOpenEditabilityMode');\n"
                      "print(r.locked('HXNNOpenEditabilityMode'), host.adminMode);\n"
                      "host.adminMode = true;\n"
                      "host.open('ZELHXNMainEditor').page.find('EditabilityModeLock').click();\n"
                      "print(host.adminMode, r.locked('HXNNOpenEditabilityMode'));\n");
    std::filesystem::create_directories(folder_.File("tmp"));
    const ProcessResult run =
        zeltest::RunZelhost(folder_, {"run", script}, {"TMPDIR=" + folder_.File("tmp")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "true false\nfalse false\ntrue true\n");
    // Its stores went with it.
    EXPECT_TRUE(std::filesystem::is_empty(folder_.File("tmp")));
}

} // namespace
