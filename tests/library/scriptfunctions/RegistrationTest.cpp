// The library's registration of its nine script functions, as the kernel records it.
#include "ScriptTestSupport.h"

#include "zelbench/ObjectModeler.h"

#include <dlfcn.h>

namespace scripttest {
namespace {

// In the order of registration: the test below compares by index, so a reordered entry fails.
const char* const kNames[] = {
    "ZELImmHXNBaseUI_ZELHXNNavWintop_Editability",
    "ZELImmHXNBaseUI_ZELHXNNavWintop_ForbidEditionMode",
    "ZELImmHXNBaseUI_ZELHXNNavWintop_WarnPessEditionMode",
    "ZELImmHXNBaseUI_ZELHXNNavWintop_WarningEditionMode",
    "ZELImmHXNBaseUI_ZELHXNNavWintop_WarnOpportEditionMode",
    "ZELImmHXNBaseUI_ZELHXNNavWintop_OpenMultiRoot",
    "ZELImmHXNBaseUI_ZELHXNNavWintop_MoveWebInWinMode",
    "ZELImmHXNBaseUI_ZELHXNNavWintop_OpenLight",
    "ZELImmHXNBaseUI_ZELHXNNavWintop_ProductExplorerActivationUpdate",
};

using RegistrationTest = ScriptFunctionTest;

TEST_F(RegistrationTest, DeclaresTheNineFunctionsInOrderAndCommitsOnce) {
    const std::vector<zelbench::ScriptDeclaration> declarations = zelbench::ScriptDeclarations(*world_);
    // Fatal on purpose: with more declarations than names, the loop would read past the end of
    // kNames.
    ASSERT_EQ(declarations.size(), std::size(kNames));
    for (std::size_t i = 0; i < declarations.size(); ++i) {
        EXPECT_EQ(declarations[i].name, kNames[i]);
        EXPECT_EQ(declarations[i].returnType, "ES::String*");
        EXPECT_EQ(declarations[i].parameterTypes, "ES::Array&");
        EXPECT_TRUE(declarations[i].accepted);
        EXPECT_TRUE(declarations[i].committed);
        // typeof gives "undefined" for an unknown name instead of throwing, so this checks that
        // scripts really see the function, beyond the kernel's record of it.
        EXPECT_EQ(Run(std::string("typeof ") + kNames[i]), "function");
    }
    EXPECT_EQ(zelbench::ScriptCommits(*world_), 1);
}

TEST_F(RegistrationTest, NullWorldRegistersNothingAndKeepsTheWorld) {
    // SetUp has already initialised the module in world_, so the call through this exported getter
    // is a further initialisation, this time without a world.
    const auto get = reinterpret_cast<ES::ModuleDescriptorGetter>(
        dlsym(zelbench::LoadPlugin(ZEL_PLUGIN_PATH).handle, "ZELHXNNavWintop_get"));
    ASSERT_NE(get, nullptr);
    // A null world still counts as success; the unchanged declarations and commit count below show
    // that nothing was registered again.
    EXPECT_TRUE(get()->initialise(nullptr));
    EXPECT_EQ(zelbench::ScriptDeclarations(*world_).size(), std::size(kNames));
    EXPECT_EQ(zelbench::ScriptCommits(*world_), 1);
    // Results are still made in the world the functions were registered in.
    EXPECT_EQ(Call("OpenLight", "['Off,On']"), "On");
}

} // namespace
} // namespace scripttest
