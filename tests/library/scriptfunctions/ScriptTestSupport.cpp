/*
 * Gives each test fresh stores and a new script world with the library's module loaded into it,
 * releases that world before the host is torn down, and turns the tests' calls into script source
 * passed through one runner.
 */
#include "ScriptTestSupport.h"

#include "ZELMsgCatalog.h"
#include "zelbench/Settings.h"

namespace scripttest {

void ScriptFunctionTest::SetUp() {
    HostTest::SetUp();
    zelbench::OpenStores(folder_.File("settings.db"), folder_.File("admin.db"), false);
    world_ = std::make_unique<ES::World>();
    zelbench::LoadScriptModule(*world_, ZEL_PLUGIN_PATH);
}

void ScriptFunctionTest::TearDown() {
    world_.reset();
    HostTest::TearDown();
}

std::string ScriptFunctionTest::Run(const std::string& source) {
    const zelbench::ScriptOutcome outcome = zelbench::RunScript(*world_, source, "test.js");
    // Not an ASSERT, which needs a function returning void; after a script error the caller still
    // receives outcome.value.
    EXPECT_TRUE(outcome.ok) << source << ": " << outcome.error;
    return outcome.value;
}

std::string ScriptFunctionTest::Call(const std::string& function, const std::string& argument) {
    return Run(kPrefix + function + "(" + argument + ")");
}

void ScriptFunctionTest::SetArmed(bool armed) {
    Call("Editability", armed ? "[',Off,']" : "[',On,']");
    EXPECT_TRUE(zelbench::TakeBoxes().empty());
}

std::string OpenMessage(const char* key) {
    return ZELMsgCatalog::BuildMessage("ZELHXNMainOpenOptionsDlg", key, nullptr, 0, ZELUnicodeString())
        .ConvertToUTF8();
}

} // namespace scripttest
