// zelhost run interrupted by a signal, as a person or a system does: the sandbox goes with it, and the
// process ends by that signal, as it would have without zelhost's cleaning up.
#include "HostTest.h"
#include "TestFiles.h"
#include "TestProcess.h"

#include <signal.h>

#include <filesystem>

namespace {

class InterruptedRunTest : public zeltest::HostTest, public ::testing::WithParamInterface<int> {
protected:
    zeltest::TempFolder folder_;
};

TEST_P(InterruptedRunTest, RemovesTheSandboxAndEndsByTheSignal) {
    const int signal = GetParam();
    const std::string tmp = folder_.File("tmp"), script = folder_.File("endless.js");
    std::filesystem::create_directories(tmp);
    // It saves first, so that the sandbox holds store files; the time limit only keeps a failed test short.
    zeltest::WriteFile(script, "var r = host.repository('R'); r.set('K', 1); r.save();\n"
                               "print('looping');\nfor (;;) {}\n");
    zeltest::Process run({ZEL_ZELHOST_PATH, "run", "--timeout", "60", script},
                         {"TMPDIR=" + tmp, "XDG_CONFIG_HOME=" + folder_.File("config")});
    ASSERT_TRUE(run.AwaitOutput());
    ASSERT_FALSE(std::filesystem::is_empty(tmp)) << "no sandbox while the script runs";
    run.Kill(signal);
    const zeltest::ProcessResult end = run.Finish();
    EXPECT_EQ(end.signal, signal) << "exit code " << end.exitCode << ": " << end.err;
    EXPECT_EQ(end.out, "looping\n");
    EXPECT_TRUE(std::filesystem::is_empty(tmp)) << "the sandbox was left behind";
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptedRunTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

} // namespace
