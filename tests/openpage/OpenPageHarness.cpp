/*
 * Opens the options page through the host's factories and lets a test read its widgets and
 * settings. OpenPage creates the editor on first use, builds the page under a new frame, refreshes
 * it and keeps the result in page_, which the widget helpers then search. They find nothing until
 * OpenPage has run. editor_ holds a reference that TearDown releases before it resets the host's
 * state. The expected widget names depend on environment variables, which are read once per
 * process.
 */
#include "OpenPageHarness.h"

#include "ZELDlgRadioButton.h"
#include "ZELDlgToggleButton.h"
#include "ZELGetEnv.h"
#include "ZELIGenericFactory.h"
#include "ZELIUserSettings.h"
#include "ZELMsgCatalog.h"
#include "zelbench/Dialog.h"
#include "zelbench/ObjectModeler.h"
#include "zelbench/Services.h"

#include <unistd.h>

namespace openpage {

// The sequence carries meaning, since it stands for the order of the page's writes. A new key
// belongs at the place where the page writes it.
const std::vector<std::string> kPageKeys{
    "HXNNOpenDesignSpecsMode",
    "HXNNOpenLockMode",
    "MoveWebInWinMode",
    "HXNNOpenDlgMaxNbElemBeforeWarningMode",
    "HXNNOpenMaxNbElemBeforeWarningMode",
    "HXNNOpenRepMode",
    "HXNNOpenNavAsmMode",
    "HXNNOpenNavAsmExpMode",
    "HXNNOpenSearchMode",
    "HXNNOpenNone3DSRepInSeparateEditorMode",
    "HXNNOpenRepsWithout3D",
    "HXNNOpenEditabilityMode",
    "HXNNOpenForbidEditionMode",
    "HXNNOpenWarnOpportEditionMode",
    "HXNNOpenWarnPessEditionMode",
    "HXNNOpenWarningEditionMode",
};

const Variants& ProcessVariants() {
    // The static is filled on the first call and then kept, so later changes to the environment
    // are not seen. Only presence counts: a variable set to "0" switches its variant on as well.
    static const Variants variants{
        ZELGetEnv("OpportunisticWarning") != nullptr,
        ZELGetEnv("NoPessimisticWarning") != nullptr,
        ZELGetEnv("OpenRepsWithout3DPreference") != nullptr,
        ZELGetEnv("Desactivate_WarningRestart") != nullptr,
    };
    return variants;
}

ModeNames LayoutModeNames() {
    const Variants& v = ProcessVariants();
    // The values follow the field order of ModeNames: forbid, warnPess, warning, warnOpport. With
    // both opportunisticWarning and noPessimisticWarning set, the second is empty and the others
    // are the names ending in "Table".
    if (v.opportunisticWarning)
        return {"ForbidEditionRadBtnTable", v.noPessimisticWarning ? "" : "WarnPessEditionRadBtnTable",
                "WarnEditionRadBtnTable", "_WarnOpportEditionRadBtnTable"};
    return {"ForbidEditionRadBtn", v.noPessimisticWarning ? "" : "WarnPessEditionRadBtn", "WarnEditionRadBtn",
            ""};
}

void OpenPageTest::SetUp() {
    zelbench::LoadPlugin(ZEL_PLUGIN_PATH);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    storeDir_ = std::filesystem::temp_directory_path() /
                ("openpage-" + std::to_string(getpid()) + "-" + test->test_suite_name() + "-" + test->name());
    // Process ids come round again, so a folder left by an earlier run could carry its stored
    // settings into this test.
    std::filesystem::remove_all(storeDir_);
    std::filesystem::create_directories(storeDir_);
    zelbench::OpenStores((storeDir_ / "settings.db").string(), (storeDir_ / "admin.db").string(), false);
    zelbench::ResetServices();
}

void OpenPageTest::TearDown() {
    // The editor goes first, while the dialog and object modeler it works with are still in place.
    // page_ is merely dropped, because the fixture does not own the widget.
    if (editor_) editor_->Release();
    editor_ = nullptr;
    page_ = nullptr;
    zelbench::ResetDialog();
    zelbench::ResetObjectModeler();
    zelbench::ResetServices();
    zelbench::ResetSettings();
    std::filesystem::remove_all(storeDir_);
}

// Walks from the component to its factory and on to the editor, giving null at the first step that
// fails. The caller takes over the editor's reference; here TearDown releases it.
ZELIUserSettings* OpenPageTest::CreateEditor() {
    ZELBaseUnknown* component = zelbench::Component("ZELEditorManager2");
    if (!component) return nullptr;
    auto* factory = static_cast<ZELIGenericFactory*>(component->QueryInterface("ZELIHXNMainEditorFactory"));
    if (!factory) return nullptr;
    ZELIUserSettings* editor = nullptr;
    if (factory->Support("ZELHXNMainEditor") == 1)
        editor = static_cast<ZELIUserSettings*>(factory->Create("ZELIUserSettings"));
    // The query handed over a reference to the factory, which has to go back whether or not an
    // editor was made.
    factory->Release();
    return editor;
}

ZELDialog* OpenPageTest::OpenPage() {
    // A second call keeps the editor and builds again under another frame; page_ then points to
    // the newer page.
    if (!editor_) editor_ = CreateEditor();
    if (!editor_) {
        ADD_FAILURE() << "the open editor could not be created through ZELEditorManager2";
        return nullptr;
    }
    ZELDlgFrame* frame = zelbench::NewOptionsFrame();
    editor_->BuildEditor(frame);
    editor_->RefreshEditor();
    page_ = zelbench::Find(frame, "JR4HXNNOpenSettingDlg");
    if (!page_) ADD_FAILURE() << "BuildEditor made no page \"JR4HXNNOpenSettingDlg\"";
    return page_;
}

ZELDialog* OpenPageTest::Widget(const std::string& name) const {
    return page_ ? zelbench::Find(page_, name) : nullptr;
}

bool OpenPageTest::IsChecked(const std::string& name) const {
    auto* button = dynamic_cast<ZELDlgToggleButton*>(Widget(name));
    // A missing button is recorded as a failure, so the false returned here cannot pass for an
    // unchecked one.
    if (!button) {
        ADD_FAILURE() << "the page has no check or radio button \"" << name << "\"";
        return false;
    }
    return button->GetState() == ZELDlgChecked;
}

bool OpenPageTest::IsSensitive(const std::string& name) const {
    ZELDialog* widget = Widget(name);
    if (!widget) {
        ADD_FAILURE() << "the page has no widget \"" << name << "\"";
        return false;
    }
    return widget->GetSensitivity() == ZELDlgSensitive;
}

std::optional<int> OpenPageTest::Stored(const std::string& key) const {
    const zelbench::SettingValue value = Repo().Get(key);
    // A value of another type gives nullopt just like an unset key, so a wrongly typed setting is
    // not read as a number.
    if (const int* number = std::get_if<int>(&value)) return *number;
    return std::nullopt;
}

void OpenPageTest::Store(const std::string& key, int value) const {
    Repo().Set(key, value);
}

std::string OpenPageTest::CatalogText(const char* key) {
    return ZELMsgCatalog::BuildMessage(kCatalog, key, nullptr, 0, ZELUnicodeString()).ConvertToUTF8();
}

// The button is selected already, so its state does not change. The modify notification is
// therefore sent explicitly after the click, for handlers that listen to it.
void Reselect(ZELDialog* radio) {
    auto* button = dynamic_cast<ZELDlgRadioButton*>(radio);
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->GetState(), ZELDlgChecked) << "only a selected radio button can be selected again";
    zelbench::Click(button);
    button->SendNotification(button->GetRadBtnModifyNotification());
}

} // namespace openpage
