#include "ZELHXNIdentificationEditor.h"

#include "PLMPSISessionHelpers.h"
#include "ZELHXNEditorRepositories.h"
#include "ZELHXNIdentificationDlg.h"
#include "ZELMetaClass.h"
#include "ZELPLMUIUtilities.h"
#include "ZELSysPreferenceRepository.h"
#include "ZELUserSettingsManager.h"

namespace {

constexpr const char* kPageRepository = "HXNIdentificationSettingDlg";
constexpr const char* kEnvironmentRepository = "PLMSessionEnvironmentHelpers";
constexpr const char* kBusinessLogicRepository = "PLMBusinessLogic";

// Shared by every identification editor; they outlive any editor so that a later editor of the same run
// sees what the last page handed over.
ZELUnicodeString pendingIdentificationString;
ZELString pendingEnvironmentName;
// 1 from a reset until the refresh that shows the administrator values.
unsigned char resetPending = 0;

} // namespace

ZEL_IMPLEMENT_COMPONENT(ZELHXNIdentificationEditor, ZELEditor, "ZELImmHXNBaseUI")

ZELHXNIdentificationEditor::ZELHXNIdentificationEditor() {
    WithRepository(kPageRepository, [](ZELSysSettingRepository& r) { r.Commit(0); });
    PLMPSISessionHelpers::GetSessionHelpers(envService_);
}

ZELHXNIdentificationEditor::~ZELHXNIdentificationEditor() {
    page_ = nullptr;
    envService_ = nullptr;
}

void ZELHXNIdentificationEditor::SetPendingIdentification(ZELUnicodeString identificationString,
                                                          ZELString environmentName) {
    pendingIdentificationString = std::move(identificationString);
    pendingEnvironmentName = std::move(environmentName);
}

void ZELHXNIdentificationEditor::BuildEditor(ZELDialog* parent) {
    if (!parent) return;
    page_ = new ZELHXNIdentificationDlg(parent, kPageRepository);
    page_->SetEnvironment(pendingEnvironmentName);
    page_->Build();
}

void ZELHXNIdentificationEditor::RefreshEditor() {
    // Before a page exists there is nothing to show, and a pending reset waits for the first refresh that
    // has a page. After a reset the page applies its defaults, which hands new pending values over and
    // sets the environment; the editor then applies the new identification string.
    if (!page_) return;
    if (resetPending != 1) {
        page_->ReadSettings();
        return;
    }
    page_->ApplyDefaultSettings();
    if (envService_) {
        ApplyIdentificationString();
        StoreIdStringPreference();
    }
    resetPending = 0;
}

void ZELHXNIdentificationEditor::ResetEditorToAdminValues() {
    const auto reset = [](ZELSysSettingRepository& r) { r.ResetToAdminValues(nullptr, 0); };
    WithRepository(kPageRepository, reset);
    WithRepository(kEnvironmentRepository, reset);
    // In dump mode the settings are not shown again, so no refresh applies the administrator values.
    if (ZELUserSettingsManager::ReadDumpMode() == 0) resetPending = 1;
}

void ZELHXNIdentificationEditor::CommitEditor() {
    if (envService_) {
        ApplyIdentificationString();
        envService_->SetCurrentEnvironment(pendingEnvironmentName);
        StoreIdStringPreference();
    }
    const auto save = [](ZELSysSettingRepository& r) { r.SaveRepository(nullptr); };
    WithRepository(kPageRepository, save);
    WithRepository(kEnvironmentRepository, save);
}

void ZELHXNIdentificationEditor::CancelEditor() {
    WithRepository(kPageRepository, RollbackAndMark);
    WithRepository(kBusinessLogicRepository, RollbackAndMark);
    WithRepository(kEnvironmentRepository, RollbackAndMark);
}

void ZELHXNIdentificationEditor::ApplyIdentificationString() {
    ZELPLMUIUtilities::SetIdentificationString(ZELPLMTypeId(), pendingIdentificationString);
}

void ZELHXNIdentificationEditor::StoreIdStringPreference() {
    ZELSysPreferenceRepository* preferences =
        ZELSysPreferenceRepository::GetPreferenceRepository(kBusinessLogicRepository);
    if (preferences && preferences->WritePreference("IdString", &pendingIdentificationString) == 1)
        preferences->SaveRepository(nullptr);
}
