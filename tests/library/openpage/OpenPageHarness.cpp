#include "OpenPageHarness.h"

#include "ZELDlgToggleButton.h"
#include "ZELGetEnv.h"
#include "ZELIUserSettings.h"
#include "ZELMsgCatalog.h"
#include "zelbench/Dialog.h"
#include "zelbench/ObjectModeler.h"

namespace openpage {

const std::vector<std::string> kModeKeys{kForbidKey, kWarnPessKey, kWarnOpportKey, kWarningKey};
const std::vector<std::string> kEditabilityKeys{kEditabilityModeKey, kForbidKey, kWarnPessKey, kWarnOpportKey,
                                                kWarningKey};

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
    kEditabilityModeKey,
    kForbidKey,
    kWarnOpportKey,
    kWarnPessKey,
    kWarningKey,
};

const Variants& ProcessVariants() {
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
    if (v.opportunisticWarning)
        return {"ForbidEditionRadBtnTable", v.noPessimisticWarning ? "" : "WarnPessEditionRadBtnTable",
                "WarnEditionRadBtnTable", "_WarnOpportEditionRadBtnTable"};
    return {"ForbidEditionRadBtn", v.noPessimisticWarning ? "" : "WarnPessEditionRadBtn", "WarnEditionRadBtn",
            ""};
}

void OpenPageTest::SetUp() {
    HostTest::SetUp();
    zelbench::LoadPlugin(ZEL_PLUGIN_PATH);
    ReopenStores();
}

void OpenPageTest::ReopenStores() {
    zelbench::OpenStores(folder_.File("settings.db"), folder_.File("admin.db"), false);
}

void OpenPageTest::TearDown() {
    if (editor_) editor_->Release();
    editor_ = nullptr;
    page_ = nullptr;
    HostTest::TearDown();
}

ZELDialog* OpenPageTest::OpenPage() {
    if (!editor_) editor_ = zelbench::CreateEditor("ZELHXNMainEditor");
    if (!editor_) {
        ADD_FAILURE() << "no factory of the options dialog makes the open editor";
        return nullptr;
    }
    page_ = zelbench::BuildOptionsPage(*editor_).page;
    editor_->RefreshEditor();
    if (!page_ || page_->GetName().Str() != "JR4HXNNOpenSettingDlg") {
        ADD_FAILURE() << "BuildEditor made no page \"JR4HXNNOpenSettingDlg\"";
        page_ = nullptr;
    }
    return page_;
}

ZELDialog* OpenPageTest::Widget(const std::string& name) const {
    return page_ ? zelbench::Find(page_, name) : nullptr;
}

bool OpenPageTest::IsChecked(const std::string& name) const {
    auto* button = dynamic_cast<ZELDlgToggleButton*>(Widget(name));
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
    if (const int* number = std::get_if<int>(&value)) return *number;
    return std::nullopt;
}

void OpenPageTest::Store(const std::string& key, int value) const {
    Repo().Set(key, value);
}

std::string OpenPageTest::CatalogText(const char* key) {
    return ZELMsgCatalog::BuildMessage(kCatalog, key, nullptr, 0, ZELUnicodeString()).ConvertToUTF8();
}

} // namespace openpage
