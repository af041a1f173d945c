#include "PageTest.h"

#include "ZELDlgToggleButton.h"
#include "ZELIUserSettings.h"
#include "zelbench/Dialog.h"
#include "zelbench/ObjectModeler.h"
#include "zelbench/Settings.h"

#include <gtest/gtest.h>

namespace zeltest {

PageTest::PageTest(std::string editorClass, std::string pageName)
    : editorClass_(std::move(editorClass)), pageName_(std::move(pageName)) {}

void PageTest::SetUp() {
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
    page_ = nullptr;
}

ZELDialog* PageTest::OpenPage(bool refresh) {
    if (!editor_) editor_ = zelbench::CreateEditor(editorClass_);
    if (!editor_) {
        ADD_FAILURE() << "no factory of the options dialog makes the editor " << editorClass_;
        return nullptr;
    }
    page_ = zelbench::BuildOptionsPage(*editor_).page;
    if (refresh) editor_->RefreshEditor();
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

} // namespace zeltest
