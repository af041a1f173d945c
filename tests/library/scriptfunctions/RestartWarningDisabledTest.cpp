// What the library reads when it loads: each case runs in a child process of its own, started with the
// environment of that case, so that the library loads after the environment is set.
#include "ScriptTestSupport.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace scripttest {
namespace {

using ::testing::HasSubstr;

constexpr const char* kChildMarker = "ZEL_SCRIPT_TEST_CHILD";

bool InChild() {
    return std::getenv(kChildMarker) != nullptr;
}

// Runs the current test again, alone, in a child process with extraEnv added; the child must pass.
void ExpectPassesInChild(const std::vector<std::string>& extraEnv) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::vector<std::string> env(extraEnv);
    env.push_back(std::string(kChildMarker) + "=1");
    const zeltest::ProcessResult child = zeltest::RunProcess(
        {"/proc/self/exe", std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name()},
        env);
    EXPECT_EQ(child.exitCode, 0) << child.out << child.err;
    EXPECT_THAT(child.out, HasSubstr("[  PASSED  ] 1 test")) << child.out << child.err;
}

using LoadEnvironmentTest = ScriptFunctionTest;

TEST_F(LoadEnvironmentTest, DisabledRestartWarningSilencesEveryFunction) {
    // Defined, even empty, is enough.
    if (!InChild()) return ExpectPassesInChild({"Desactivate_WarningRestart="});

    zelbench::Editability().fromSettings = 2;
    SetArmed(true);
    EXPECT_EQ(Call("ForbidEditionMode", "[',1,1,1,0,0,0,']"), "On");
    EXPECT_EQ(Call("WarningEditionMode", "[',1,1,0,0,1,0,']"), "On");
    EXPECT_EQ(Call("Editability", "['On,Off,']"), "Deactivation");
    EXPECT_EQ(Call("MoveWebInWinMode", "['Off,On,']"), "On");
    EXPECT_EQ(Call("MoveWebInWinMode", "['On,Off,']"), "Off");
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(Applied(), (std::vector<int>{3, 1}));

    // The multi-root notice is no restart warning.
    EXPECT_EQ(Call("OpenMultiRoot", "['Off,On']"), "On");
    const std::vector<zelbench::Box> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].name, "notify");
}

TEST_F(LoadEnvironmentTest, AfterLoadTheFirstActingModeFunctionIsSilent) {
    if (!InChild()) return ExpectPassesInChild({});

    const char* const forbid = "[',1,1,1,0,0,0,']";
    Call("ForbidEditionMode", forbid);
    EXPECT_TRUE(TakeBoxes().empty());
    Call("ForbidEditionMode", forbid);
    EXPECT_EQ(TakeBoxes().size(), 1u);
}

} // namespace
} // namespace scripttest
