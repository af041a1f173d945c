#pragma once
// Every settings test works on stores in a fresh temporary folder, never on the user's own.
#include "HostTest.h"
#include "TestFiles.h"
#include "TestProcess.h"
#include "zelbench/Settings.h"

#include <string>

namespace settingstest {

using zeltest::ProcessResult;
using zeltest::ReadFile;
using zeltest::RunProcess;
using zeltest::RunZelhost;
using zeltest::TempFolder;
using zeltest::WriteFile;

// Opens a user store and an administrator store in a temporary folder, in a user session.
class StoreTest : public zeltest::HostTest {
protected:
    void SetUp() override;
    std::string UserPath() const { return folder_.File("settings.db"); }
    std::string AdminPath() const { return folder_.File("admin.db"); }
    // Opens the same files again, as a new session would: everything reloads from the files.
    void Reopen(bool adminMode = false);

    TempFolder folder_;
};

} // namespace settingstest
