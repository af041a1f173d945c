// A key that the administrator locked, on real stores: every path a user has (the page in the dialog, a
// script, zelhost settings) leaves the lock, the administrator's value and the administrator store as they
// are. Only the sandbox of zelhost run, without --settings and --admin, lets a script play administrator.
#include "CaseName.h"
#include "HostTest.h"
#include "TestFiles.h"
#include "TestProcess.h"
#include "UserPaths.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using ::testing::HasSubstr;
using userpaths::kLocked;
using userpaths::kRepo;
using userpaths::LockByTheAdministrator;
using userpaths::LockedLine;
using userpaths::Try;
using userpaths::UserPath;
using zeltest::ProcessResult;
using zeltest::ReadFile;
using zeltest::TempFolder;
using zeltest::WriteFile;

class LockPathsTest : public zeltest::HostTest {
protected:
    std::string User() const { return folder_.File("settings.db"); }
    std::string Admin() const { return folder_.File("admin.db"); }
    ProcessResult Zelhost(std::vector<std::string> args) {
        args.insert(args.begin(), {"--settings", User(), "--admin", Admin()});
        return zeltest::RunZelhost(folder_, args);
    }

    TempFolder folder_;
};

class UserPathTest : public LockPathsTest, public ::testing::WithParamInterface<UserPath> {};

TEST_P(UserPathTest, LeavesTheLockAndTheAdministratorStoreAsTheyAre) {
    const UserPath& path = GetParam();
    ASSERT_EQ(LockByTheAdministrator(folder_), "");
    const std::string adminBytes = ReadFile(Admin());
    ASSERT_EQ(LockedLine(folder_), "HXNNOpenEditabilityMode = 0 (locked)");

    const ProcessResult result = Try(path, folder_);
    EXPECT_EQ(result.exitCode, path.exitCode) << result.out << result.err;
    EXPECT_THAT(result.out + result.err, HasSubstr(path.said));

    EXPECT_EQ(ReadFile(Admin()), adminBytes) << "the administrator store changed";
    EXPECT_EQ(LockedLine(folder_), "HXNNOpenEditabilityMode = 0 (locked)");
    EXPECT_EQ(Zelhost({"settings", "get", kRepo, kLocked}).out, "0\n");
}

INSTANTIATE_TEST_SUITE_P(RealStores, UserPathTest, ::testing::ValuesIn(userpaths::kUserPaths),
                         zeltest::CaseName{});

// The same script on real stores: refused in a user session, done in an administrator's.
TEST_F(LockPathsTest, AnAdministratorSessionChangesLocksFromAScript) {
    ASSERT_EQ(LockByTheAdministrator(folder_), "");
    const std::string script = folder_.File("unlock.js");
    WriteFile(script,
              "host.repository('JR4HXNNOpen').unlock('HXNNOpenEditabilityMode');\n"
              "print(host.adminMode, host.repository('JR4HXNNOpen').locked('HXNNOpenEditabilityMode'));\n");
    const ProcessResult run = Zelhost({"--admin-mode", "run", script});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "true false\n");
    // Unlocked, the user's own value shows again.
    EXPECT_EQ(LockedLine(folder_), "HXNNOpenEditabilityMode = 1");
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
