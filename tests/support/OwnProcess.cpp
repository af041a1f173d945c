/*
 * Reads the running test's name from GoogleTest, compares it with the filter and the environment
 * of this process, and starts the same executable again for that one test when they do not match.
 * The child then finds both as asked and goes on with the test's body.
 */
#include "OwnProcess.h"

#include "TestProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace zeltest {
namespace {

bool InEnvironment(const std::string& entry) {
    const size_t equals = entry.find('=');
    const char* value = std::getenv(entry.substr(0, equals).c_str());
    return value && entry.compare(equals + 1, std::string::npos, value) == 0;
}

} // namespace

bool RunsInOwnProcess(const std::vector<std::string>& environment) {
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test.test_suite_name()) + "." + test.name();
    if (GTEST_FLAG_GET(filter) == name && std::all_of(environment.begin(), environment.end(), InEnvironment))
        return true;
    // The explicit repeat count overrides a GTEST_REPEAT that the child inherits.
    const ProcessResult run = RunProcess({std::filesystem::read_symlink("/proc/self/exe").string(),
                                          "--gtest_filter=" + name, "--gtest_repeat=1"},
                                         environment);
    // A filter that matched nothing would pass as well.
    EXPECT_TRUE(run.exitCode == 0 && run.out.find("[  PASSED  ] 1 test.") != std::string::npos)
        << name << " in a process of its own:\n"
        << run.out << run.err;
    return false;
}

} // namespace zeltest
