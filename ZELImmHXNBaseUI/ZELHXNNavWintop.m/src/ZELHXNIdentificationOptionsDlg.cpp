#include "ZELHXNIdentificationOptionsDlg.h"

#include "PLMManageContext.h"
#include "PLMPSISessionHelpers.h"
#include "ZELDlgCheckButton.h"
#include "ZELDlgCombo.h"
#include "ZELDlgEditor.h"
#include "ZELDlgLabel.h"
#include "ZELDlgLock.h"
#include "ZELDlgPushButton.h"
#include "ZELDlgSpinner.h"
#include "ZELDlgToolsOptionsFrame.h"
#include "ZELGetEnv.h"
#include "ZELHXNAttributeList.h"
#include "ZELHXNIdentificationEditor.h"
#include "ZELHXNPageLayout.h"
#include "ZELHXNPageValues.h"
#include "ZELHXNWidgetAllocation.h"
#include "ZELIAdpEnvironment.h"
#include "ZELIPLMCompMetaDataService.h"
#include "ZELMsgCatalog.h"
#include "ZELPLMComponentServices.h"
#include "ZELPLMDlgAddAttribute.h"
#include "ZELPLMNewUILevel.h"
#include "ZELQuenbyLevel.h"
#include "ZELSysPreferenceRepository.h"
#include "ZELSysSettingRepository.h"

#include <algorithm>
#include <vector>

namespace {

// Fixed rather than taken from GetResourceFilename, so a derived page still finds its default
// texts in this catalog.
constexpr const char* kCatalog = "ZELHXNIdentificationOptionsDlg";
constexpr const char* kBusinessLogicRepository = "PLMBusinessLogic";
constexpr const char* kEnvironmentRepository = "PLMSessionEnvironmentHelpers";
constexpr const char* kDefaultEnvironment = "HXN";

// These strings are the names under which values are stored, odd spellings included. A changed
// string would no longer find what was saved under the old one.
constexpr const char* kDuplicateKey = "HXNNDupplicateMode";
constexpr const char* kShowPreviewKey = "HXNNShowPreviewMode";
constexpr const char* kNewVersionKey = "HXNNewVersionMode";
constexpr const char* kShowAttributesKey = "HXNShowAttributesString";
constexpr const char* kShowRevAndMaturityFirstKey = "HXNShowRevAndMaturityFirstMode";
constexpr const char* kShowResultsKey = "HXNShowResultsMode";
constexpr const char* kShowResultsMaxKey = "HXNShowResultsMax";
constexpr const char* kImplicitCreationKey = "KWARNEWImpliciteMode";
constexpr const char* kSiteKey = "PLMSiteIdentifier";
// Unlike the other page keys, this one is read and written in the repository "PLMBusinessLogic",
// where the editor also stores its preference of the same name.
constexpr const char* kIdStringKey = "IdString";

// The locks of check buttons, against the left of their cells.
constexpr unsigned long kLockJustify = ZELDlgAttachLeft;
static_assert(kLockJustify == 2);

ZELUnicodeString CatalogText(const char* key) {
    return ZELMsgCatalog::BuildMessage(kCatalog, key, nullptr, 0, ZELUnicodeString());
}

// A null button is ignored, so callers can pass widgets that Build leaves out, such as
// pCreationButton at the new interface level.
void SetChecked(ZELDlgToggleButton* button, bool checked) {
    if (button) button->SetState(checked ? ZELDlgChecked : ZELDlgUnchecked, 0);
}

// 1 or 0 as the button is checked; fallback when the page has no such button.
int CheckedOr(const ZELDlgToggleButton* button, int fallback) {
    return button ? (IsChecked(button) ? 1 : 0) : fallback;
}

// The two kinds of value the page stores, read and written alike in both kinds of repository.
HRESULT ReadValue(ZELSysSettingRepository& repository, const char* key, int& value) {
    // The result is passed on as a count: MigratingRead accepts a value only when exactly 1 was
    // read.
    return repository.ReadAttr(key, &value, 1);
}
HRESULT ReadValue(ZELSysSettingRepository& repository, const char* key, ZELUnicodeString& value) {
    return repository.ReadAttr(key, &value);
}
HRESULT ReadValue(ZELSysPreferenceRepository& preferences, const char* key, int& value) {
    return preferences.ReadPreference(key, &value, 1);
}
HRESULT ReadValue(ZELSysPreferenceRepository& preferences, const char* key, ZELUnicodeString& value) {
    return preferences.ReadPreference(key, &value);
}
void WriteValue(ZELSysSettingRepository& repository, const char* key, int value) {
    WriteInt(repository, key, value);
}
void WriteValue(ZELSysSettingRepository& repository, const char* key, const ZELUnicodeString& value) {
    repository.WriteAttr(key, &value);
}
// The argument only selects the overload. The name returned has to match the type of the value,
// because IsPresent looks the preference up by key and type name.
const char* TypeName(int) {
    return "int";
}
const char* TypeName(const ZELUnicodeString&) {
    return "ZELUnicodeString";
}

enum class AfterMigration { Keep, Save };

// A key of the setting repository that older sessions kept in the preference repository of the same
// name: as long as the setting has no saved value of its own, the preference is read and copied into the
// working copy (and, when asked, saved at once). Unreadable values give the fallback.
template <class Value>
Value MigratingRead(ZELSysSettingRepository& settings, ZELSysPreferenceRepository* preferences,
                    const char* key, Value fallback, AfterMigration after = AfterMigration::Keep) {
    // Starting from the fallback gives the read call a defined value to work on and lets TypeName
    // pick the right overload.
    Value value = fallback;
    ZELSettingInfo info;
    settings.GetInfo(key, &info, 0);
    HRESULT count;
    // A saved setting wins over the preference. With info.flag at 0 and a preference of 0, the
    // setting receives 0 and 0 is returned even if the fallback is 1; with info.flag set, the
    // preference is not looked at.
    if (!info.flag && preferences && preferences->IsPresent(key, TypeName(value))) {
        count = ReadValue(*preferences, key, value);
        WriteValue(settings, key, value);
        // This saves the whole repository, not just this key, so other values already changed in
        // the working copy are saved with it.
        if (after == AfterMigration::Save) settings.SaveRepository(nullptr);
    } else {
        count = ReadValue(settings, key, value);
    }
    return count == 1 ? value : fallback;
}

} // namespace

// The page name doubles as the name of both repositories, so a page created under another name
// reads and writes other settings. Either repository may be null, and the methods test for that
// before use.
ZELHXNIdentificationOptionsDlg::ZELHXNIdentificationOptionsDlg(ZELDialog* parent, const ZELString& name)
    : ZELDlgFrame(parent, name, kFrameStyle), name(name) {
    preferenceRepository = ZELSysPreferenceRepository::GetPreferenceRepository(name);
    settingRepository = ZELSysSettingRepository::GetRepository(name, 0);
    PLMPSISessionHelpers::GetSessionHelpers(envService);
    // Without a service or a current environment the constructor stops early and
    // currentEnvironment keeps its initial value; SetEnvironment can still supply one before
    // Build.
    if (!envService) return;
    ZELIAdpEnvironment* environment = nullptr;
    envService->GetCurrentEnvironment(environment);
    if (!environment) return;
    ZELUnicodeString identifier;
    environment->GetIdentifier(identifier);
    currentEnvironment = ZELString::FromUnicode(identifier);
    // The environment interface is needed only for its identifier and is released here, after the
    // identifier has been copied into currentEnvironment.
    environment->Release();
}

// Only clears the pointers: the repositories, the service and the attribute dialog are neither
// released nor deleted here.
ZELHXNIdentificationOptionsDlg::~ZELHXNIdentificationOptionsDlg() {
    preferenceRepository = nullptr;
    settingRepository = nullptr;
    envService = nullptr;
    pAddAttributeDialog = nullptr;
}

// Level 0 is this page's own file and higher levels go to the frame with one level taken off. From
// ZELHXNIdentificationDlg, level 2 arrives here as 1 and reaches ZELDlgFrame as 0.
ZELString ZELHXNIdentificationOptionsDlg::GetResourceFilename(int level) const {
    if (level <= 0) return ZELString("ZELHXNIdentificationOptionsDlg");
    return ZELDlgFrame::GetResourceFilename(level - 1);
}

// Call it before Build, which uses currentEnvironment to select the combo line. An empty name, as
// when no page has handed one over yet, keeps the session environment found by the constructor.
void ZELHXNIdentificationOptionsDlg::SetEnvironment(const ZELString& environmentName) {
    if (!environmentName.IsEmpty()) currentEnvironment = environmentName;
}

bool ZELHXNIdentificationOptionsDlg::OpenSection(const char* sectionName) {
    ZELDlgToolsOptionsFrame* section = nullptr;
    pCurrentOptionsFrame = nullptr;
    if (!Made(section, this, sectionName, "I_Empty", 0)) return false;
    pCurrentOptionsFrame = section->GetOptionsFrame();
    // Without its inner frame the section has nowhere to put its widgets: it is left out, unplaced.
    if (!pCurrentOptionsFrame) return false;
    section->SetGridConstraints(sectionRow, 0, 1, 1, kJustify);
    ++sectionRow;
    rowInSection = 0;
    return true;
}

ZELDlgCheckButton* ZELHXNIdentificationOptionsDlg::AddCheckButton(const char* buttonName, unsigned long state,
                                                                  ZELCommandMethod handler) {
    ZELDlgCheckButton* button = nullptr;
    if (!Made(button, pCurrentOptionsFrame, buttonName, 0)) return nullptr;
    button->SetGridConstraints(rowInSection, 0, 1, 1, kJustify);
    button->SetState(state, 0);
    AddAnalyseNotificationCB(button, button->GetChkBtnModifyNotification(), handler, nullptr);
    return button;
}

ZELDlgEditor* ZELHXNIdentificationOptionsDlg::AddLabelledField(const char* labelName, const char* fieldName,
                                                               const char* textKey) {
    ZELDlgLabel* label = nullptr;
    if (Made(label, pCurrentOptionsFrame, labelName, 0))
        label->SetGridConstraints(rowInSection, 0, 1, 1, kJustify);
    ZELDlgEditor* field = nullptr;
    if (!Made(field, pCurrentOptionsFrame, fieldName, 0)) return nullptr;
    field->SetGridConstraints(rowInSection, 1, 1, 1, kJustify);
    field->SetText(CatalogText(textKey), 0);
    AddAnalyseNotificationCB(field, field->GetEditModifyNotification(),
                             (ZELCommandMethod)&ZELHXNIdentificationOptionsDlg::OnValueModified, nullptr);
    return field;
}

int ZELHXNIdentificationOptionsDlg::AddLock(ZELSysSettingRepository& repository, const char* key,
                                            const char* lockName, ZELDialog* widget, int column,
                                            unsigned long justification) {
    ZELSettingInfo info;
    repository.GetInfo(key, &info, 0);
    ZELDlgLock* lock = nullptr;
    if (!Made(lock, pCurrentOptionsFrame, lockName, info, 0)) return 0;
    lock->SetGridConstraints(rowInSection, column, 1, 1, justification);
    lock->AddAssociatedDialog(widget);
    unsigned long sensitivity = ZELDlgInsensitive;
    lock->GetAssociatedDialogSensitivity(sensitivity);
    return sensitivity == ZELDlgInsensitive ? 1 : 0;
}

void ZELHXNIdentificationOptionsDlg::Build() {
    sectionRow = 0;
    rowInSection = 0;
    BuildCreationSection();
    BuildDuplicationSection();
    BuildNewVersionSection();
    BuildShowResultsSection();
}

// Rows go on where a widget is left out, so that the others keep their places.
void ZELHXNIdentificationOptionsDlg::BuildCreationSection() {
    if (!OpenSection("CreationFrm")) return;
    pFldIdent = AddLabelledField("lblIdent", "fldIdent", "DefaultIdent");
    ++rowInSection;

    // The new typing identifies objects without environments and sites.
    if (!ZELQuenbyLevel::NewTyping()) {
        BuildEnvironmentRow();
        ++rowInSection;
    }

    if (!ZELQuenbyLevel::NewTyping()) {
        pSiteField = AddLabelledField("SiteLabel", "SiteField", "DefaultPLMSite");
        if (pSiteField && settingRepository)
            siteLocked = AddLock(*settingRepository, kSiteKey, "lblIdentLock", pSiteField, 2, kJustify);
        ++rowInSection;
    }
    // In team behaviour the team's site identifies the objects.
    if (PLMManageContext::GetTeamBehavior() && pSiteField) pSiteField->SetSensitivity(ZELDlgInsensitive);

    if (!ZELPLMNewUILevel::NewPLMNewUI()) {
        pCreationButton = AddCheckButton("CreationButton", ZELDlgUnchecked,
                                         (ZELCommandMethod)&ZELHXNIdentificationOptionsDlg::OnValueModified);
        if (pCreationButton && settingRepository)
            AddLock(*settingRepository, kImplicitCreationKey, "lblINewLock", pCreationButton, 1,
                    kLockJustify);
        ++rowInSection;
    }
}

void ZELHXNIdentificationOptionsDlg::BuildEnvironmentRow() {
    if (Made(pEnvListLbl, pCurrentOptionsFrame, "EnvListLbl", 0))
        pEnvListLbl->SetGridConstraints(rowInSection, 0, 1, 1, kJustify);
    if (!Made(pEnvListCmb, pCurrentOptionsFrame, "EnvListCmb", kFieldStyle)) return;
    if (ZELSysSettingRepository* environments =
            ZELSysSettingRepository::GetRepository(kEnvironmentRepository, 0)) {
        environmentLocked =
            AddLock(*environments, "CurrentEnvironment", "lblEnvLock", pEnvListCmb, 2, kJustify);
        // An imposed context fixes the environment too, once the user tries another one.
        ZELUnicodeString context;
        if (ZEL_SUCCEEDED(PLMManageContext::GetImposedContext(context))) environmentLocked = 1;
    }
    pEnvListCmb->SetGridConstraints(rowInSection, 1, 1, 1, kJustify);
    AddAnalyseNotificationCB(pEnvListCmb, pEnvListCmb->GetComboSelectNotification(),
                             (ZELCommandMethod)&ZELHXNIdentificationOptionsDlg::OnEnvironmentSelected,
                             nullptr);
    FillEnvironmentList();
}

void ZELHXNIdentificationOptionsDlg::BuildDuplicationSection() {
    if (!OpenSection("DuppliFrm")) return;
    const auto onValueModified = (ZELCommandMethod)&ZELHXNIdentificationOptionsDlg::OnValueModified;
    pDuplicationRadBtn = AddCheckButton("DuplicationRadBtn", ZELDlgUnchecked, onValueModified);
    ++rowInSection;
    pShowPreviewRadBtn = AddCheckButton("ShowPreviewRadBtn", ZELDlgUnchecked, onValueModified);
    ++rowInSection;
}

void ZELHXNIdentificationOptionsDlg::BuildNewVersionSection() {
    if (!OpenSection("NewVersionFrm")) return;
    const auto onValueModified = (ZELCommandMethod)&ZELHXNIdentificationOptionsDlg::OnValueModified;
    pNewVersionRadBtn = AddCheckButton("NewVersionRadBtn", ZELDlgUnchecked, onValueModified);
    // The new version follows the lock of implicit creation: they are offered or refused together.
    if (pNewVersionRadBtn && settingRepository)
        AddLock(*settingRepository, kImplicitCreationKey, "lblINewVersionFrmLock", pNewVersionRadBtn, 1,
                kLockJustify);
    ++rowInSection;
    BuildShowAttributes();
    ++rowInSection;
    pShowRevAndMatFirstRadBtn = AddCheckButton("ShowRevAndMatFirstRadBtn", ZELDlgChecked, onValueModified);
    ++rowInSection;
}

void ZELHXNIdentificationOptionsDlg::BuildShowAttributes() {
    ZELDlgFrame* frame = nullptr;
    if (!Made(frame, pCurrentOptionsFrame, "ShowAttsFrame", kFrameStyle)) return;
    frame->SetGridConstraints(rowInSection, 0, 1, 1, kJustify);
    // The three share the section's row number in the frame's own grid.
    const int row = rowInSection;
    ZELDlgLabel* label = nullptr;
    if (Made(label, frame, "lblShowAtts", 0)) label->SetGridConstraints(row, 0, 1, 1, kLabelJustify);
    if (Made(pFldShowAtts, frame, "fldShowAtts", 0)) {
        pFldShowAtts->SetGridConstraints(row, 1, 1, 1, kJustify);
        pFldShowAtts->SetText(CatalogText("DefaultShowAtts"), 0);
        pFldShowAtts->SetVisibleTextWidth(25);
        AddAnalyseNotificationCB(pFldShowAtts, pFldShowAtts->GetEditModifyNotification(),
                                 (ZELCommandMethod)&ZELHXNIdentificationOptionsDlg::OnValueModified, nullptr);
    }
    ZELDlgPushButton* addButton = nullptr;
    if (ZELGetEnv("PLMID_ShowAddAttBtn") && Made(addButton, frame, "addAttBtn", 0)) {
        addButton->SetGridConstraints(row, 2, 1, 1, kJustify);
        AddAnalyseNotificationCB(addButton, addButton->GetPushBActivateNotification(),
                                 (ZELCommandMethod)&ZELHXNIdentificationOptionsDlg::OnAddAttribute, nullptr);
    }
}

void ZELHXNIdentificationOptionsDlg::BuildShowResultsSection() {
    if (!OpenSection("ShowResultsFrm")) return;
    pShowResultsRadBtn =
        AddCheckButton("ShowResultsRadBtn", ZELDlgUnchecked,
                       (ZELCommandMethod)&ZELHXNIdentificationOptionsDlg::OnShowResultsModified);
    ++rowInSection;
    if (Made(pShowResultsSpinner, pCurrentOptionsFrame, "ShowResultsSpinner", kFieldStyle)) {
        pShowResultsSpinner->SetGridConstraints(rowInSection, 0, 1, 1, kJustify);
        pShowResultsSpinner->SetRange(0.0f, 100.0f, 10, 1);
        pShowResultsSpinner->SetFormat("%4.0f");
        pShowResultsSpinner->SetCurrentValue(3.0f, 0);
        AddAnalyseNotificationCB(pShowResultsSpinner, pShowResultsSpinner->GetSpinnerModifyNotification(),
                                 (ZELCommandMethod)&ZELHXNIdentificationOptionsDlg::OnValueModified, nullptr);
    }
    ++rowInSection;
}

// Fills names for display and environmentIds with the matching identifiers. A service that cannot
// be had counts as success with no names: FillEnvironmentList then stops at the zero count, and
// UpdatePendingIdentification still looks the selection up in the identifiers it holds. Only a
// failed listing returns false.
bool ZELHXNIdentificationOptionsDlg::ListEnvironments(ZELListValZELUnicodeString& names) {
    ZELIPLMCompMetaDataService* service = nullptr;
    if (ZEL_FAILED(ZELPLMComponentServices::GetMetaDataService(service)) || !service) return true;
    const HRESULT listed = service->ListEnvironments(environmentIds, names, ZELPLMRepositoryName(nullptr));
    service->Release();
    return ZEL_SUCCEEDED(listed);
}

// Shows the names in the order listed, which keeps each line in step with its identifier in
// environmentIds. Sorting or filtering the lines here would make a selection point at the wrong
// environment. On failure or an empty list the combo is left as it was built.
void ZELHXNIdentificationOptionsDlg::FillEnvironmentList() {
    ZELListValZELUnicodeString names;
    if (!ListEnvironments(names)) return;
    const int count = names.Size();
    if (count == 0) return;

    std::vector<ZELUnicodeString> lines;
    int longest = 0;
    for (int i = 1; i <= count; ++i) {
        lines.push_back(names[i]);
        longest = std::max(longest, lines.back().GetLengthInChar());
    }
    // The width is half the longest name plus one: a longest name of 20 characters gives 11, and
    // one of 5 gives 3.
    pEnvListCmb->SetVisibleTextWidth(longest / 2 + 1);
    pEnvListCmb->SetLine(lines.data(), count, -1, ZELDlgDataAdd);
    if (envService) SelectEnvironment(currentEnvironment);
}

void ZELHXNIdentificationOptionsDlg::SelectEnvironment(const ZELString& identifier) {
    const int position = identifier.IsEmpty() ? 0 : environmentIds.Locate(identifier);
    pEnvListCmb->SetSelect(position > 0 ? position - 1 : 0, 1);
}

// Fills the widgets from the stored values. It may also change the settings, because MigratingRead
// copies older preferences into them. Missing repositories are passed over block by block, leaving
// the widgets concerned as they were.
void ZELHXNIdentificationOptionsDlg::ReadSettings() {
    if (settingRepository) {
        ZELUnicodeString site;
        settingRepository->ReadAttr(kSiteKey, &site);
        if (pSiteField && !site.IsEmpty()) pSiteField->SetText(site, 0);
    }

    // These two values are read only when both repositories exist; the values below need the
    // setting repository alone.
    if (settingRepository && preferenceRepository) {
        SetChecked(pDuplicationRadBtn,
                   MigratingRead(*settingRepository, preferenceRepository, kDuplicateKey, 1) != 0);
        SetChecked(pShowPreviewRadBtn,
                   MigratingRead(*settingRepository, preferenceRepository, kShowPreviewKey, 1) != 0);
    }

    if (settingRepository) {
        ZELSysSettingRepository& settings = *settingRepository;
        // May be null; MigratingRead then skips the migration and reads the setting alone.
        ZELSysPreferenceRepository* preferences = ZELSysPreferenceRepository::GetPreferenceRepository(name);
        SetChecked(pNewVersionRadBtn, MigratingRead(settings, preferences, kNewVersionKey, 0) != 0);
        const ZELUnicodeString attributes =
            MigratingRead(settings, preferences, kShowAttributesKey, ZELUnicodeString());
        // An empty attribute list leaves the field's present text in place instead of clearing it.
        if (!attributes.IsEmpty() && pFldShowAtts) pFldShowAtts->SetText(attributes, 0);
        SetChecked(pShowRevAndMatFirstRadBtn,
                   MigratingRead(settings, preferences, kShowRevAndMaturityFirstKey, 1) != 0);
        const int showResults = MigratingRead(settings, preferences, kShowResultsKey, 0);
        SetChecked(pShowResultsRadBtn, showResults != 0);
        const int maxResults = MigratingRead(settings, preferences, kShowResultsMaxKey, 0);
        if (pShowResultsSpinner) {
            // The stored maximum is shown even while results are switched off, so it is still
            // there when the user switches them on again.
            pShowResultsSpinner->SetCurrentValue(static_cast<float>(maxResults), 0);
            if (showResults == 0) SetSensitive(pShowResultsSpinner, false);
        }
        // Saved at once, so that implicit creation is migrated once only.
        const int implicitCreation =
            MigratingRead(settings, preferences, kImplicitCreationKey, 1, AfterMigration::Save);
        // The button means the opposite of the stored value: 1 leaves it unchecked and 0 checks
        // it. With nothing stored, the fallback 1 leaves it unchecked.
        SetChecked(pCreationButton, implicitCreation != 1);
    }

    if (ZELSysSettingRepository* businessLogic =
            ZELSysSettingRepository::GetRepository(kBusinessLogicRepository, 0)) {
        ZELUnicodeString identification;
        businessLogic->ReadAttr(kIdStringKey, &identification);
        if (pFldIdent && !identification.IsEmpty()) {
            pFldIdent->SetText(identification, 0);
            // The editor applies what it was handed at OK: hand over what the page shows, so that an OK
            // without a change keeps the stored string instead of applying an empty one.
            UpdatePendingIdentification();
        }
    }
}

// Puts the built-in defaults into the widgets and saves them, then hands the matching pending
// values to the editor. The site is the exception: it is read back from the settings, so the value
// left by the preceding reset is shown. If either repository is missing, only the site is
// refreshed and the pending values stay unchanged.
void ZELHXNIdentificationOptionsDlg::ApplyDefaultSettings() {
    if (settingRepository) {
        ZELUnicodeString site;
        settingRepository->ReadAttr(kSiteKey, &site);
        if (pSiteField && !site.IsEmpty()) pSiteField->SetText(site, 0);
    }
    if (!preferenceRepository || !settingRepository) return;

    ZELSysSettingRepository& settings = *settingRepository;
    // Each default is saved as soon as it is written, unlike the user's edits, which stay in the
    // working copy until the editor commits. The generic value parameter lets one lambda serve
    // both the int and the string overload of WriteValue.
    const auto storeDefault = [&settings](const char* key, const auto& value) {
        WriteValue(settings, key, value);
        settings.SaveRepository(nullptr);
    };
    SetChecked(pDuplicationRadBtn, true);
    storeDefault(kDuplicateKey, 1);
    SetChecked(pShowPreviewRadBtn, true);
    storeDefault(kShowPreviewKey, 1);
    SetChecked(pNewVersionRadBtn, false);
    storeDefault(kNewVersionKey, 0);
    if (pFldShowAtts) pFldShowAtts->SetText(ZELUnicodeString(), 0);
    storeDefault(kShowAttributesKey, ZELUnicodeString());
    SetChecked(pShowRevAndMatFirstRadBtn, true);
    storeDefault(kShowRevAndMaturityFirstKey, 1);
    // These defaults differ from the fallbacks in ReadSettings: here results are shown with a
    // maximum of 3, there a missing value gives 0 for both.
    SetChecked(pShowResultsRadBtn, true);
    storeDefault(kShowResultsKey, 1);
    if (pShowResultsSpinner) {
        pShowResultsSpinner->SetCurrentValue(3.0f, 0);
        SetSensitive(pShowResultsSpinner, true);
    }
    storeDefault(kShowResultsMaxKey, 3);
    // Checked goes with a stored 0, the same inversion as in ReadSettings; the two lines have to
    // change together.
    SetChecked(pCreationButton, true);
    storeDefault(kImplicitCreationKey, 0);

    if (pFldIdent) pFldIdent->SetText(ZELUnicodeString(), 0);
    if (envService) {
        // The session switches to the default environment at once, without waiting for a commit;
        // the combo then follows if it exists.
        envService->SetCurrentEnvironment(kDefaultEnvironment);
        if (pEnvListCmb) SelectEnvironment(kDefaultEnvironment);
    }
    // RefreshEditor applies the pending identification string right after this method returns.
    // Without this handover it would apply the string left from before the reset.
    ZELHXNIdentificationEditor::SetPendingIdentification(ZELUnicodeString(), kDefaultEnvironment);
}

// Copies the widgets into the working copy of the settings without saving; the editor saves its
// page repository in CommitEditor, and CancelEditor can roll the edits back. Runs on each change
// handled by OnValueModified and writes every value, not only the changed one.
void ZELHXNIdentificationOptionsDlg::WriteSettings() {
    if (settingRepository && preferenceRepository) {
        ZELSysSettingRepository& settings = *settingRepository;
        // The fallbacks for missing buttons equal those of ReadSettings, here 1 for duplication
        // and preview, so a page without a button stores what it would have read.
        WriteInt(settings, kDuplicateKey, CheckedOr(pDuplicationRadBtn, 1));
        WriteInt(settings, kShowPreviewKey, CheckedOr(pShowPreviewRadBtn, 1));
        WriteInt(settings, kNewVersionKey, CheckedOr(pNewVersionRadBtn, 0));
        if (pFldShowAtts) WriteValue(settings, kShowAttributesKey, pFldShowAtts->GetText());
        WriteInt(settings, kShowRevAndMaturityFirstKey, CheckedOr(pShowRevAndMatFirstRadBtn, 1));
        WriteInt(settings, kShowResultsKey, CheckedOr(pShowResultsRadBtn, 0));
        WriteInt(settings, kShowResultsMaxKey,
                 pShowResultsSpinner ? SpinnerValueAsInt(pShowResultsSpinner->GetCurrentValue()) : 0);
        if (pFldIdent)
            if (ZELSysSettingRepository* businessLogic =
                    ZELSysSettingRepository::GetRepository(kBusinessLogicRepository, 0))
                WriteValue(*businessLogic, kIdStringKey, pFldIdent->GetText());
        // The key stores whether creation is implicit; the button offers explicit creation.
        WriteInt(settings, kImplicitCreationKey, pCreationButton && !IsChecked(pCreationButton) ? 1 : 0);
        // The site goes to both repositories: here to the preference, and below to the setting,
        // which needs no preference repository.
        if (pSiteField) preferenceRepository->WritePreference(kSiteKey, &pSiteField->GetText());
    }
    if (settingRepository && pSiteField) WriteValue(*settingRepository, kSiteKey, pSiteField->GetText());
}

// Hands over what the page shows now: the text of the identification field and the identifier of
// the selected environment. Without a combo, as with the new typing, the environment is "HXN". If
// the listing fails or no line is selected, an empty name is handed over, which SetEnvironment
// ignores when the next page is built.
void ZELHXNIdentificationOptionsDlg::UpdatePendingIdentification() {
    const ZELUnicodeString identification = pFldIdent ? pFldIdent->GetText() : ZELUnicodeString();
    if (!pEnvListCmb) {
        ZELHXNIdentificationEditor::SetPendingIdentification(identification, kDefaultEnvironment);
        return;
    }
    ZELString environment;
    ZELListValZELUnicodeString names;
    if (ListEnvironments(names)) {
        // Lines count from 0 and identifiers from 1; without a selected line there is no environment.
        const int selected = pEnvListCmb->GetSelect();
        if (selected >= 0) environmentIds.Get(selected + 1, environment);
    }
    ZELHXNIdentificationEditor::SetPendingIdentification(identification, environment);
}

// The common end of an edit: the settings take the new values first, then the editor receives the
// identification string and environment it needs at commit.
void ZELHXNIdentificationOptionsDlg::OnValueModified(ZELCommand*, ZELNotification*, ZELCommandClientData) {
    WriteSettings();
    UpdatePendingIdentification();
}

// Makes the spinner editable only while results are shown, then stores the change like any other
// edit. Its value is kept and written even when it is disabled.
void ZELHXNIdentificationOptionsDlg::OnShowResultsModified(ZELCommand* sender, ZELNotification* notification,
                                                           ZELCommandClientData data) {
    if (pShowResultsRadBtn) SetSensitive(pShowResultsSpinner, IsChecked(pShowResultsRadBtn));
    OnValueModified(sender, notification, data);
}

void ZELHXNIdentificationOptionsDlg::OnEnvironmentSelected(ZELCommand*, ZELNotification*,
                                                           ZELCommandClientData) {
    // The environment reaches the editor only through the pending values; WriteSettings has no key
    // for it, so it is not called here.
    UpdatePendingIdentification();
    // The site can be edited only outside team behaviour and when its lock allows it: either
    // condition alone disables the field.
    if (pSiteField) SetSensitive(pSiteField, !PLMManageContext::GetTeamBehavior() && siteLocked != 1);
    if (pEnvListCmb) SetSensitive(pEnvListCmb, environmentLocked != 1);
}

void ZELHXNIdentificationOptionsDlg::OnAddAttribute(ZELCommand*, ZELNotification*, ZELCommandClientData) {
    if (!pAddAttributeDialog) {
        // A dialog that cannot be made is tried again at the next press.
        if (!Made(pAddAttributeDialog, this, name)) return;
        pAddAttributeDialog->Build();
        pAddAttributeDialog->AttachHandlers(
            this, (ZELCommandMethod)&ZELHXNIdentificationOptionsDlg::OnAttributeDialogOK,
            (ZELCommandMethod)&ZELHXNIdentificationOptionsDlg::AppendChosenAttribute,
            (ZELCommandMethod)&ZELHXNIdentificationOptionsDlg::HideAttributeDialog);
    }
    pAddAttributeDialog->SetVisibility(ZELDlgShow);
}

// Adds the attribute chosen in the dialog to the text of the field and leaves the dialog open, so
// that several can be added in turn. Notifications from any other sender are ignored, as is an
// empty choice.
void ZELHXNIdentificationOptionsDlg::AppendChosenAttribute(ZELCommand* sender, ZELNotification*,
                                                           ZELCommandClientData) {
    if (!pAddAttributeDialog || sender != pAddAttributeDialog) return;
    const ZELUnicodeString& attribute = pAddAttributeDialog->GetChosenAttribute();
    if (attribute.IsEmpty() || !pFldShowAtts) return;
    // Works on a copy, so the field stays untouched and no notification is posted when
    // AppendAttribute returns false.
    ZELUnicodeString text = pFldShowAtts->GetText();
    if (!AppendAttribute(text, attribute)) return;
    pFldShowAtts->SetText(text, 0);
    // Handled as the user's edit of the field once the dialog's notification is done.
    pFldShowAtts->PostNotification(pFldShowAtts->GetEditModifyNotification());
}

// OK appends the choice first and hides the dialog afterwards, even when nothing was appended.
void ZELHXNIdentificationOptionsDlg::OnAttributeDialogOK(ZELCommand* sender, ZELNotification* notification,
                                                         ZELCommandClientData data) {
    AppendChosenAttribute(sender, notification, data);
    HideAttributeDialog(sender, notification, data);
}

// Hides the dialog without destroying it, so that OnAddAttribute can show the same one again.
void ZELHXNIdentificationOptionsDlg::HideAttributeDialog(ZELCommand*, ZELNotification*,
                                                         ZELCommandClientData) {
    if (pAddAttributeDialog) pAddAttributeDialog->SetVisibility(ZELDlgHide);
}
