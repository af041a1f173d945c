/*
 * Drives one settings page for a test: SetUp readies the host, the plug-in and the stores,
 * OpenPage creates or reuses the editor and builds its page, and the checks look widgets up by
 * name below page_. The editor and page_ are dropped together, before the host is reset.
 */
#include "PageTest.h"

#include "ZELDlgToggleButton.h"
#include "ZELIUserSettings.h"
#include "ZELMsgCatalog.h"
#include "zelbench/Dialog.h"
#include "zelbench/ObjectModeler.h"
#include "zelbench/Settings.h"

#include <gtest/gtest.h>

namespace zeltest {

PageTest::PageTest(std::string editorClass, std::string pageName, std::string catalog)
    : editorClass_(std::move(editorClass)), pageName_(std::move(pageName)), catalog_(std::move(catalog)) {}

void PageTest::SetUp() {
    // The reset comes first because it also clears the settings; the stores are then opened on a
    // clean host.
    HostTest::SetUp();
    zelbench::LoadPlugin(ZEL_PLUGIN_PATH);
    ReopenStores();
}

void PageTest::TearDown() {
    ReleaseEditor();
    HostTest::TearDown();
}

void PageTest::ReopenStores() {
    zelbench::OpenStores(folder_.File("settings.db"), folder_.File("admin.db"), false);
}

void PageTest::ReleaseEditor() {
    if (editor_) editor_->Release();
    editor_ = nullptr;
    // Both pointers are cleared, so Widget finds nothing until the next OpenPage, which creates a
    // new editor.
    page_ = nullptr;
}

ZELDialog* PageTest::OpenPage(bool refresh) {
    if (!editor_) editor_ = zelbench::CreateEditor(editorClass_);
    if (!editor_) {
        ADD_FAILURE() << "no factory of the options dialog makes the editor " << editorClass_;
        return nullptr;
    }
    page_ = zelbench::BuildOptionsPage(*editor_).page;
    // Without refresh the page stays as BuildEditor left it, so a test can look at that state or
    // call RefreshEditor itself.
    if (refresh) editor_->RefreshEditor();
    // A page under another name counts as a failure too, and page_ is nulled so that later lookups
    // cannot pass on the wrong page.
    if (!page_ || page_->GetName().Str() != pageName_) {
        ADD_FAILURE() << "BuildEditor made no page \"" << pageName_ << "\"";
        page_ = nullptr;
    }
    return page_;
}

ZELDialog* PageTest::Widget(const std::string& name) const {
    return page_ ? zelbench::Find(page_, name) : nullptr;
}

bool PageTest::IsChecked(const std::string& name) const {
    // The cast gives null for a missing widget as well as for one of another type, so both end in
    // the same failure.
    auto* button = dynamic_cast<ZELDlgToggleButton*>(Widget(name));
    if (!button) {
        ADD_FAILURE() << "the page has no check or radio button \"" << name << "\"";
        return false;
    }
    return button->GetState() == ZELDlgChecked;
}

bool PageTest::IsSensitive(const std::string& name) const {
    ZELDialog* widget = Widget(name);
    if (!widget) {
        ADD_FAILURE() << "the page has no widget \"" << name << "\"";
        return false;
    }
    return widget->GetSensitivity() == ZELDlgSensitive;
}

void PageTest::ExpectStyles(const std::vector<Styled>& widgets, Missing missing) const {
    for (const Styled& expected : widgets) {
        ZELDialog* widget = Widget(expected.name);
        if (!widget) {
            if (missing == Missing::Fails)
                ADD_FAILURE() << "the page has no widget \"" << expected.name << "\"";
            continue;
        }
        // These expectations do not stop the loop, so one run reports the mismatches of the whole
        // list.
        EXPECT_EQ(widget->GetStyle(), expected.style) << expected.name;
        ZELDlgGridConstraints grid;
        EXPECT_TRUE(widget->GetGridConstraints(grid))
            << expected.name << " has no place in its parent's grid";
        EXPECT_EQ(grid.justification, expected.justification) << expected.name;
    }
}

std::string PageTest::CatalogText(const char* key) const {
    EXPECT_FALSE(catalog_.empty()) << "the page's fixture names no catalog";
    return ZELMsgCatalog::BuildMessage(catalog_.c_str(), key, nullptr, 0, ZELUnicodeString()).ConvertToUTF8();
}

} // namespace zeltest
