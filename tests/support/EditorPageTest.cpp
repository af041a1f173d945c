/*
 * Takes one settings page through the life that the options dialog gives it, for fixtures that
 * name an editor and a page. SetUp loads the plug-in and opens stores in the test's own folder,
 * OpenPage creates the editor once and builds the page, and the widget checks then search below
 * page_. ExpectGolden stands apart from the fixture and compares a render with a file.
 */
#include "EditorPageTest.h"

#include "HostReset.h"
#include "ZELIUserSettings.h"
#include "zelbench/Dialog.h"
#include "zelbench/ObjectModeler.h"
#include "zelbench/Settings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

namespace zeltest {

EditorPageTest::EditorPageTest(std::string editorName, std::string pageName)
    : editorName_(std::move(editorName)), pageName_(std::move(pageName)) {}

void EditorPageTest::SetUp() {
    zelbench::LoadPlugin(ZEL_PLUGIN_PATH);
    ReopenStores();
    ResetHost();
}

void EditorPageTest::ReopenStores() {
    zelbench::OpenStores(folder_.File("settings.db"), folder_.File("admin.db"), false);
}

void EditorPageTest::TearDown() {
    // The editor is released while the host still stands; ResetHost then takes down the windows
    // and services.
    if (editor_) editor_->Release();
    editor_ = nullptr;
    page_ = nullptr;
    ResetHost();
    zelbench::ResetSettings();
}

ZELDialog* EditorPageTest::OpenPage() {
    if (!editor_) editor_ = zelbench::CreateEditor(editorName_);
    if (!editor_) {
        ADD_FAILURE() << "no factory of the options dialog makes " << editorName_;
        return nullptr;
    }
    // A second call builds under another new frame with the same editor, so page_ follows the
    // latest build.
    ZELDlgFrame* frame = zelbench::NewOptionsFrame();
    editor_->BuildEditor(frame);
    editor_->RefreshEditor();
    // When nothing is found page_ becomes null, so Widget answers null instead of searching a page
    // from an earlier call.
    page_ = zelbench::Find(frame, pageName_);
    if (!page_) ADD_FAILURE() << "BuildEditor made no page \"" << pageName_ << "\"";
    return page_;
}

ZELDialog* EditorPageTest::Widget(const std::string& name) const {
    return page_ ? zelbench::Find(page_, name) : nullptr;
}

bool EditorPageTest::IsSensitive(const std::string& name) const {
    ZELDialog* widget = Widget(name);
    if (!widget) {
        ADD_FAILURE() << "the page has no widget \"" << name << "\"";
        return false;
    }
    return widget->GetSensitivity() == ZELDlgSensitive;
}

void EditorPageTest::ExpectStyles(const std::vector<Styled>& widgets, Missing missing) const {
    for (const Styled& expected : widgets) {
        ZELDialog* widget = Widget(expected.name);
        if (!widget) {
            if (missing == Missing::Fails)
                ADD_FAILURE() << "the page has no widget \"" << expected.name << "\"";
            continue;
        }
        EXPECT_EQ(widget->GetStyle(), expected.style) << expected.name;
        ZELDlgGridConstraints grid;
        EXPECT_TRUE(widget->GetGridConstraints(grid))
            << expected.name << " has no place in its parent's grid";
        EXPECT_EQ(grid.justification, expected.justification) << expected.name;
    }
}

void ExpectGolden(const std::string& actual, const std::string& goldenPath) {
    if (std::getenv("ZEL_UPDATE_GOLDEN")) {
        std::ofstream(goldenPath, std::ios::binary) << actual;
        GTEST_SKIP() << "wrote " << goldenPath;
    }
    // The assertion returns from this function, so a missing file is never read; the render in the
    // message can serve as its first content.
    ASSERT_TRUE(std::filesystem::exists(goldenPath)) << goldenPath << " is missing; it renders as:\n"
                                                     << actual;
    EXPECT_EQ(actual, ReadFile(goldenPath)) << "the render differs from " << goldenPath;
}

} // namespace zeltest
