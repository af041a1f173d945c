// zelhost info lists what the library registered, in registration order.
#include "TestProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zeltest::ProcessResult;

// Runs the zelhost binary directly through RunProcess. The path goes in first as argv[0], so a
// test passes just the words that follow the program name.
ProcessResult Zelhost(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv{ZEL_ZELHOST_PATH};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return zeltest::RunProcess(argv);
}

TEST(InfoTest, ListsTheRegistrationsInOrder) {
    // The option --library stands before the subcommand, because it belongs to zelhost itself and
    // not to info.
    const ProcessResult info = Zelhost({"--library", ZEL_PLUGIN_PATH, "info"});
    ASSERT_EQ(info.exitCode, 0) << info.out << info.err;
    const std::vector<std::string> lines = zeltest::Lines(info.out);
    // Two of the three factories extend the same three managers and share this tail. The factory
    // of the main editor lacks ZELEditorManager, so its line is spelled out.
    const std::string all = "extends ZELEditorManager, ZELEditorManager2, ZELUserSettingsManager";
    // Position matters here: a registration added to the library needs its line at the same place
    // in this list, not at the end.
    const std::vector<std::string> expected{
        std::string("library ") + ZEL_PLUGIN_PATH + ", internal module",
        "interface ZELIHXNIdentificationEditorFactory {93DE9E93-8CB5-4A2B-9EF8-E7A5D19AF057}",
        "interface ZELIHXNMainEditorFactory {0F65DB35-854B-4193-9E17-074A17E86FB5}",
        "interface ZELIHXNSaveEditorFactory {14B8CC2A-610E-4A9E-BC5A-B581B884D107}",
        "class ZELHXNIdentificationEditor implements ZELIUserSettings through "
        "CreateTIEZELIUserSettingsZELHXNIdentificationEditor(ZELBaseUnknown*), component",
        "class ZELHXNIdentificationEditorFactory implements ZELIHXNIdentificationEditorFactory through "
        "CreateTIEZELIHXNIdentificationEditorFactoryZELHXNIdentificationEditorFactory(ZELBaseUnknown*), " +
            all,
        "class ZELHXNMainEditor implements ZELIUserSettings through "
        "CreateTIEZELIUserSettingsZELHXNMainEditor(ZELBaseUnknown*), component",
        "class ZELHXNMainEditorFactory implements ZELIHXNMainEditorFactory through "
        "CreateTIEZELIHXNMainEditorFactoryZELHXNMainEditorFactory(ZELBaseUnknown*), extends "
        "ZELEditorManager2, "
        "ZELUserSettingsManager",
        "class ZELHXNSaveEditor implements ZELIUserSettings through "
        "CreateTIEZELIUserSettingsZELHXNSaveEditor(ZELBaseUnknown*), component",
        "class ZELHXNSaveEditorFactory implements ZELIHXNSaveEditorFactory through "
        "CreateTIEZELIHXNSaveEditorFactoryZELHXNSaveEditorFactory(ZELBaseUnknown*), " +
            all,
        "creation function BelvastCtlTweakerEditorWithButtonSYPMetaClassBuilder = "
        "fctCreateBelvastCtlTweakerEditorWithButtonSYPMetaClassBuilder()",
    };
    // This must stop the test, since the loop below indexes lines up to the expected size. More
    // lines are allowed, because the script functions follow and their number is not pinned.
    ASSERT_GE(lines.size(), expected.size()) << info.out;
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;

    // Then the script functions.
    for (size_t next = expected.size(); next < lines.size(); ++next)
        EXPECT_EQ(lines[next].rfind("script function ES::String* ZELImmHXNBaseUI_ZELHXNNavWintop_", 0), 0u)
            << lines[next];
}

TEST(InfoTest, ALibraryThatCannotBeLoadedIsAStartUpError) {
    // The failed load must name the path on standard error, after the program's own prefix, and
    // exit with 2.
    const ProcessResult info = Zelhost({"--library", "/nonexistent/libNothing.so", "info"});
    EXPECT_EQ(info.exitCode, 2);
    EXPECT_NE(info.err.find("zelhost: "), std::string::npos) << info.err;
    EXPECT_NE(info.err.find("/nonexistent/libNothing.so"), std::string::npos) << info.err;
}

TEST(InfoTest, TakesNoArgument) {
    // The library is the one that loads in the first test, which leaves the extra word as the
    // reason for the refusal.
    const ProcessResult info = Zelhost({"--library", ZEL_PLUGIN_PATH, "info", "more"});
    EXPECT_EQ(info.exitCode, 2);
    EXPECT_NE(info.err.find("info: unexpected argument \"more\""), std::string::npos) << info.err;
}

} // namespace
