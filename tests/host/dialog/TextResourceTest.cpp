// Catalog messages and resource titles from the shipped text files, and how bad lines are reported.
#include "HostTest.h"
#include "RecordingPage.h"

#include "ZELDlgLabel.h"
#include "ZELDlgToolsOptionsFrame.h"
#include "ZELMsgCatalog.h"
#include "zelbench/Diagnostics.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Reads catalog messages and widget titles from fixture files and checks what happens when a file,
// a key or a line is bad. SetUp points the host at the fixtures, and the last test takes that
// setting back to try the other sources of the directory. Missing catalogs and keys quietly give
// the caller's default, while malformed lines are collected as diagnostics on the first read.
// Titles are searched through the resource levels of a page and then through those of the pages
// around it.
const std::string kFixtures = ZEL_SOURCE_DIR "/tests/host/dialog/fixtures";

class TextResourceTest : public zeltest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        zelbench::SetResourceDir(kFixtures);
    }
};

// The fallback "<default>" makes a missing message differ from one that is present but empty, such
// as the key Empty.
std::string Message(const char* catalog, const char* key, const char* fallback = "<default>",
                    std::vector<ZELUnicodeString> params = {}) {
    return ZELMsgCatalog::BuildMessage(catalog, key, params.data(), static_cast<int>(params.size()), fallback)
        .ConvertToUTF8();
}

TEST_F(TextResourceTest, CatalogMessagesOrTheDefault) {
    // Keys are case sensitive, so "greeting" is not found beside "Greeting". Without parameters
    // the placeholders of Params come back untouched.
    const std::vector<std::tuple<const char*, const char*, std::string>> cases = {
        {"DlgTestCatalog", "Greeting", "Hello"},
        {"DlgTestCatalog", "Spaced", "blanks around are dropped"},
        {"DlgTestCatalog", "Multi", "first line\nsecond line"},
        {"DlgTestCatalog", "Escapes", "tab\there, backslash \\ kept"},
        {"DlgTestCatalog", "Empty", ""},
        {"DlgTestCatalog", "Unicode", "Übersicht — 表示"},
        {"DlgTestCatalog", "Dotted.Key-1", "dotted"},
        {"DlgTestCatalog", "Params", "{1} owes {2} to {3}"},
        {"DlgTestCatalog", "Missing", "<default>"},
        {"DlgTestCatalog", "greeting", "<default>"},
        {"NoSuchCatalog", "Greeting", "<default>"},
        {"", "Greeting", "<default>"},
        // A catalog name is one file name: it never leads elsewhere.
        {"../catalogs/DlgTestCatalog", "Greeting", "<default>"},
        {"DlgTestCatalog.catalog", "Greeting", "<default>"},
    };
    for (const auto& [catalog, key, expected] : cases)
        EXPECT_EQ(Message(catalog, key), expected) << catalog << " " << key;
    EXPECT_EQ(Message("NoSuchCatalog", "Key", ""), "");
    // A missing catalog or key is a normal answer and leaves no diagnostic.
    EXPECT_TRUE(zelbench::Diagnostics().empty());
}

TEST_F(TextResourceTest, ParametersReplaceTheirPlaceholders) {
    EXPECT_EQ(Message("DlgTestCatalog", "Params", "", {"Ann", "Bob", "ten"}), "Ann owes Bob to ten");
    // Placeholders count from 1; with two parameters {3} has no value and stays as written.
    EXPECT_EQ(Message("DlgTestCatalog", "Params", "", {"Ann", "Bob"}), "Ann owes Bob to {3}");
    // {12} is read as number twelve, not as {1} followed by a 2, so the one parameter given here
    // is not used.
    EXPECT_EQ(Message("DlgTestCatalog", "Braces", "", {"one"}), "{x} {0} {12} stay");
    // The default is given back as it is.
    EXPECT_EQ(Message("DlgTestCatalog", "Missing", "{1} as is", {"x"}), "{1} as is");
}

TEST_F(TextResourceTest, LoadedCatalogGivesItsMessages) {
    ZELMsgCatalog catalog;
    EXPECT_EQ(catalog.LoadMessageCatalog("DlgTestCatalog"), S_OK);
    EXPECT_EQ(catalog.BuildMessage("Greeting", nullptr, 0, "").ConvertToUTF8(), "Hello");
    EXPECT_EQ(catalog.BuildMessage("Missing", nullptr, 0, "fallback").ConvertToUTF8(), "fallback");
    ZELMsgCatalog missing;
    EXPECT_EQ(missing.LoadMessageCatalog("NoSuchCatalog"), E_FAIL);
    // An object whose load failed can still be asked and answers with the fallback.
    EXPECT_EQ(missing.BuildMessage("Greeting", nullptr, 0, "fallback").ConvertToUTF8(), "fallback");
}

TEST_F(TextResourceTest, MalformedLinesAreReportedWithFileAndLineAndSkipped) {
    testing::internal::CaptureStderr();
    // This first request reads the file and so produces the diagnostics examined below; it has to
    // come before them.
    EXPECT_EQ(Message("DlgTestMalformed", "Good"), "kept");
    // The host prints nothing itself; zelhost prints what it reports.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    const std::string file = kFixtures + "/catalogs/DlgTestMalformed.catalog";
    const std::string skipped = "; line skipped";
    std::vector<int> lines;
    for (const zelbench::Diagnostic& d : zelbench::Diagnostics()) {
        EXPECT_EQ(d.file, file);
        // The message must be longer than the common ending, so that some reason stands in front
        // of it.
        EXPECT_GT(d.message.size(), skipped.size()) << d.line;
        EXPECT_TRUE(d.message.ends_with(skipped)) << d.message;
        lines.push_back(d.line);
        EXPECT_EQ(d.Text(), file + ":" + std::to_string(d.line) + ": " + d.message);
    }
    EXPECT_EQ(lines, (std::vector<int>{3, 4, 5, 6, 7, 8, 9}));
    EXPECT_NE(zelbench::Diagnostics()[4].message.find("line 2"), std::string::npos);

    // Good lines around the bad ones are read; nothing of a bad line is.
    EXPECT_EQ(Message("DlgTestMalformed", "After"), "still read");
    for (const char* skipped : {"BadEscape", "Trailing", "Latin", "bad key"})
        EXPECT_EQ(Message("DlgTestMalformed", skipped), "<default>") << skipped;
    // The file is read once: no second report.
    EXPECT_EQ(zelbench::Diagnostics().size(), 7u);
}

// Pages of two levels, as a page class derived from another one answers.
class BasePage : public ZELDlgFrame {
public:
    BasePage(ZELDialog* parent, const ZELString& name) : ZELDlgFrame(parent, name, 0xc0001) {}
    // Level 0 is this class's own file; higher levels go to the base class, lowered by one.
    ZELString GetResourceFilename(int level) const override {
        return level <= 0 ? ZELString("DlgTestBase") : ZELDlgFrame::GetResourceFilename(level - 1);
    }
};

class DerivedPage : public BasePage {
public:
    using BasePage::BasePage;
    // Level 0 gives DlgTestDerived. Level 1 reaches BasePage as level 0 and gives DlgTestBase.
    // Level 2 arrives at ZELDlgFrame as level 0.
    ZELString GetResourceFilename(int level) const override {
        return level <= 0 ? ZELString("DlgTestDerived") : BasePage::GetResourceFilename(level - 1);
    }
};

TEST_F(TextResourceTest, TitlesComeFromTheNearestResourceChainThatNamesTheWidget) {
    auto* outer = new RecordingPage(zelbench::NewOptionsFrame(), "Outer", "DlgTestOuter");
    auto* page = new DerivedPage(outer, "Page");
    auto* section = new ZELDlgToolsOptionsFrame(page, "Section", "I_Empty", 0);
    ZELDialog* inner = section->GetOptionsFrame();
    auto* alpha = new ZELDlgLabel(inner, "Alpha", 0);
    auto* beta = new ZELDlgLabel(inner, "Beta", 0);
    auto* gamma = new ZELDlgLabel(inner, "Gamma", 0);
    auto* delta = new ZELDlgLabel(inner, "Delta", 0);
    // A second label with the name Alpha: the title set by code wins over the resource, even when
    // it is only blanks.
    auto* explicitTitle = new ZELDlgLabel(inner, "Alpha", 0);
    explicitTitle->SetTitle("  ");
    auto* basePage = new BasePage(outer, "Other");
    auto* baseAlpha = new ZELDlgLabel(basePage, "Alpha", 0);

    // The labels sit inside the section, so the search has to climb to the page. Alpha is found at
    // its first level, Beta at its second, Gamma only at the outer page, and Delta nowhere, which
    // gives an empty title.
    EXPECT_EQ(alpha->GetTitle().ConvertToUTF8(), "Alpha from the derived page");
    EXPECT_EQ(beta->GetTitle().ConvertToUTF8(), "Beta from the base page");
    EXPECT_EQ(gamma->GetTitle().ConvertToUTF8(), "Gamma from the outer frame");
    EXPECT_EQ(delta->GetTitle().ConvertToUTF8(), "");
    EXPECT_EQ(explicitTitle->GetTitle().ConvertToUTF8(), "  ");
    EXPECT_EQ(section->GetTitle().ConvertToUTF8(), "Section from the base page");
    // This label has the same name but stands under a BasePage, whose levels do not include the
    // derived file.
    EXPECT_EQ(baseAlpha->GetTitle().ConvertToUTF8(), "Alpha from the base page");
}

TEST_F(TextResourceTest, ResourceDirectoryFromTheBenchThenTheEnvironmentThenTheDefault) {
    // Takes back the directory from SetUp, which would otherwise hide the environment and the
    // default.
    zelbench::SetResourceDir("");
    ::unsetenv("ZEL_RESOURCE_DIR");
    EXPECT_EQ(zelbench::ResourceDir(), ZEL_SOURCE_DIR "/resources");
    EXPECT_EQ(Message("DlgTestCatalog", "Greeting"), "<default>");

    ::setenv("ZEL_RESOURCE_DIR", kFixtures.c_str(), 1);
    EXPECT_EQ(zelbench::ResourceDir(), kFixtures);
    // The same key gave the default a moment ago, so an earlier miss must not be remembered once
    // the directory has changed.
    EXPECT_EQ(Message("DlgTestCatalog", "Greeting"), "Hello");

    // The environment variable still names the fixtures here; the default answer shows that the
    // bench's setting comes first, even when its directory does not exist.
    zelbench::SetResourceDir("/nonexistent");
    EXPECT_EQ(Message("DlgTestCatalog", "Greeting"), "<default>");
    ::unsetenv("ZEL_RESOURCE_DIR");
}

} // namespace
