#include "EditorPageTest.h"

#include "ZELIUserSettings.h"
#include "ZELMsgCatalog.h"
#include "zelbench/Dialog.h"
#include "zelbench/ObjectModeler.h"
#include "zelbench/Settings.h"

#include <utility>

namespace zeltest {

EditorPageTest::EditorPageTest(std::string editorName, std::string pageName, std::string catalog)
    : editorName_(std::move(editorName)), pageName_(std::move(pageName)), catalog_(std::move(catalog)) {}

void EditorPageTest::SetUp() {
    HostTest::SetUp();
    zelbench::LoadPlugin(ZEL_PLUGIN_PATH);
    ReopenStores();
}

void EditorPageTest::ReopenStores() {
    zelbench::OpenStores(folder_.File("settings.db"), folder_.File("admin.db"), false);
}

void EditorPageTest::TearDown() {
    if (editor_) editor_->Release();
    editor_ = nullptr;
    page_ = nullptr;
    HostTest::TearDown();
}

ZELDialog* EditorPageTest::OpenPage() {
    if (!editor_) editor_ = zelbench::CreateEditor(editorName_);
    if (!editor_) {
        ADD_FAILURE() << "no factory of the options dialog makes " << editorName_;
        return nullptr;
    }
    page_ = zelbench::BuildOptionsPage(*editor_).page;
    editor_->RefreshEditor();
    if (!page_ || page_->GetName().Str() != pageName_) {
        ADD_FAILURE() << "BuildEditor made no page \"" << pageName_ << "\"";
        page_ = nullptr;
    }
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

std::string EditorPageTest::CatalogText(const char* key) const {
    return ZELMsgCatalog::BuildMessage(catalog_.c_str(), key, nullptr, 0, ZELUnicodeString()).ConvertToUTF8();
}

} // namespace zeltest
