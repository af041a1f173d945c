#pragma once
// Script tests drive the library as the host does: the built plug-in loaded with dlopen, its script module
// initialised in a fresh world of the kernel, and the functions called from real scripts. Each test starts
// with fresh stores in a temporary folder, default services and no boxes.
#include "HostTest.h"
#include "TestFiles.h"
#include "TestProcess.h"

#include "ES.h"
#include "zelbench/Dialog.h"
#include "zelbench/Script.h"
#include "zelbench/Services.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace scripttest {

constexpr const char* kPrefix = "ZELImmHXNBaseUI_ZELHXNNavWintop_";

using zeltest::ScopedEnv;

class ScriptFunctionTest : public zeltest::HostTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs source; fails the test on an uncaught error. The completion value as String() gives it.
    std::string Run(const std::string& source);
    // Calls the library's function (name without the prefix) with the script expression argument.
    std::string Call(const std::string& function, const std::string& argument);
    // Puts the armed flag of the restart warning in a known state through Editability, as a page does on
    // its first call: armed (an empty previous value and "Off") or not (an empty previous value and "On").
    void SetArmed(bool armed);

    std::vector<zelbench::Box> TakeBoxes() { return zelbench::TakeBoxes(); }
    std::vector<int>& Applied() { return zelbench::Editability().applied; }

    zeltest::TempFolder folder_;
    std::unique_ptr<ES::World> world_;
};

// The catalog texts of the open page's messages, as the host reads them.
std::string OpenMessage(const char* key);

} // namespace scripttest
