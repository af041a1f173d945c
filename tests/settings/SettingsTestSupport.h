#pragma once
// Every settings test works on stores in a fresh temporary folder, never on the user's own.
#include "TestFiles.h"
#include "zelbench/Settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace settingstest {

using zeltest::ReadFile;
using zeltest::TempFolder;
using zeltest::WriteFile;

// Opens a user store and an administrator store in a temporary folder, in a user session.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::string UserPath() const { return folder_.File("settings.db"); }
    std::string AdminPath() const { return folder_.File("admin.db"); }
    // Opens the same files again, as a new session would: everything reloads from the files.
    void Reopen(bool adminMode = false);

    TempFolder folder_;
};

struct ProcessResult {
    int exitCode = -1; // -1 when it did not exit normally
    std::string out;
    std::string err;
};

// Runs a program to its end, its outputs captured, with extra "NAME=value" environment entries.
ProcessResult RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {});
// zelhost with these arguments; its configuration folder is redirected into folder.
ProcessResult RunZelhost(const TempFolder& folder, const std::vector<std::string>& args);

} // namespace settingstest
