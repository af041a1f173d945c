/*
 * Builds the open options page in code and moves its state between the widgets, the open settings
 * repository and the running editability manager. Build must come first, because the record levels
 * and variants decide which widgets exist, and the widgets that were not built stay null and are
 * tested for later. ReadSettings then fills the widgets and the remembered flags. Each value
 * handler adjusts the dependent widgets and ends in WriteSettings, which stores the whole page
 * rather than the one value that changed. The flags hold the last known choice, so that a handler
 * can tell a new choice from a repeated notification. The lock handler works on the repository and
 * manager directly.
 */
#include "ZELHXNMainOpenOptionsDlg.h"

#include "ZELDlgCheckButton.h"
#include "ZELDlgEditor.h"
#include "ZELDlgLabel.h"
#include "ZELDlgLock.h"
#include "ZELDlgRadioButton.h"
#include "ZELDlgSpinner.h"
#include "ZELDlgToolsOptionsFrame.h"
#include "ZELEditabilityManager.h"
#include "ZELGetEnv.h"
#include "ZELHXNNavUtilities.h"
#include "ZELHXNOpenSettings.h"
#include "ZELHXNPageLayout.h"
#include "ZELHXNPageValues.h"
#include "ZELSysSettingRepository.h"

namespace {

using Configuration = ZELHXNEditabilityConfiguration;

constexpr const char* kEditabilityModeKey = "HXNNOpenEditabilityMode";
constexpr const char* kForbidKey = "HXNNOpenForbidEditionMode";
constexpr const char* kWarnPessKey = "HXNNOpenWarnPessEditionMode";
constexpr const char* kWarningKey = "HXNNOpenWarningEditionMode";
constexpr const char* kWarnOpportKey = "HXNNOpenWarnOpportEditionMode";

// Style of the first section, which carries an icon; the sections after it are framed apart from it.
constexpr unsigned long kFirstSectionStyle = 0;
// The editors that head the rows and columns of the modes table.
constexpr unsigned long kHeadingStyle = ZELDlgStyleCentered | ZELDlgStyleReadOnly | ZELDlgStyleGrowHeight;
// Compilation stops if the three style flags no longer combine to this value.
static_assert(kHeadingStyle == 0xc080000);
constexpr const char* kTwoBlanks = "  ";

// Read once when the library is loaded: the variants of the page do not change while it runs.
struct PageVariants {
    bool opportunisticWarning; // the modes as a table with an opportunistic column
    bool noPessimisticWarning; // no pessimistic warning mode
    bool repsWithout3D;        // a section for representations without 3D
};
// Only the presence of each variable counts, not the text it holds.
const PageVariants kVariants{
    ZELGetEnv("OpportunisticWarning") != nullptr,
    ZELGetEnv("NoPessimisticWarning") != nullptr,
    ZELGetEnv("OpenRepsWithout3DPreference") != nullptr,
};

// Whether the host's record level of name lets that part of the page exist; a first answer (1) is
// recorded so that the part stays.
bool RecordLevelAllows(const char* name) {
    // With result 0 the level decides: level 0 hides the part, level 1 or more shows it. Any
    // result other than 0 lets the part exist, and only result 1 also records a level.
    int level = 0;
    const HRESULT result = ZELHXNNavUtilities::GetRecordLevel(name, level);
    if (result == 0) return level >= 1;
    if (result == 1) ZELHXNNavUtilities::SetRecordLevel(name, 1);
    return true;
}

// The value read counts only when ReadAttr answers 1; with any other answer the caller gets its
// fallback.
int ReadInt(ZELSysSettingRepository& repository, const char* key, int fallback) {
    int value = 0;
    return repository.ReadAttr(key, &value, 1) == 1 ? value : fallback;
}

int CheckedAsInt(const ZELDlgToggleButton* button) {
    return IsChecked(button) ? 1 : 0;
}

// Only 1 means checked; any other stored number, such as 2 or -1, shows as unchecked.
unsigned long StateFor(int value) {
    return value == 1 ? ZELDlgChecked : ZELDlgUnchecked;
}

// A stored mode key shown on its radio button (when the layout has one) and remembered in its flag.
void ShowMode(ZELSysSettingRepository& repository, const char* key, ZELDlgRadioButton* button, int& flag) {
    // The flag is set even when the layout has no such button, so the flags mirror the repository
    // and not the widgets. OnEditabilityModified compares against them later.
    const int value = ReadInt(repository, key, 0);
    if (button) button->SetState(StateFor(value), 0);
    flag = value == 1 ? 1 : 0;
}

} // namespace

ZELHXNMainOpenOptionsDlg::ZELHXNMainOpenOptionsDlg(ZELDialog* parent, const ZELString& name)
    : ZELDlgFrame(parent, name, kFrameStyle) {}

ZELHXNMainOpenOptionsDlg::~ZELHXNMainOpenOptionsDlg() = default;

// Level 0 names this class's own resources; each higher level is passed down one step, so level 2
// here is level 1 for ZELDlgFrame.
ZELString ZELHXNMainOpenOptionsDlg::GetResourceFilename(int level) const {
    if (level <= 0) return ZELString("ZELHXNMainOpenOptionsDlg");
    return ZELDlgFrame::GetResourceFilename(level - 1);
}

// Starts a new section below the previous one and makes its inner options frame the parent of what
// follows. The row count inside the section restarts at 0, while sectionRow keeps counting over
// the page.
void ZELHXNMainOpenOptionsDlg::OpenSection(const char* name, const char* iconName, unsigned long style) {
    auto* section = new ZELDlgToolsOptionsFrame(this, name, iconName, style);
    section->SetGridConstraints(sectionRow, 0, 1, 1, kJustify);
    ++sectionRow;
    rowInSection = 0;
    pCurrentOptionsFrame = section->GetOptionsFrame();
}

// Needs an earlier OpenSection, since the button is created in pCurrentOptionsFrame, which is null
// until then. The state is set before the callers attach their callbacks.
ZELDlgCheckButton* ZELHXNMainOpenOptionsDlg::AddCheckButton(const char* name, int width,
                                                            unsigned long state) {
    auto* button = new ZELDlgCheckButton(pCurrentOptionsFrame, name, 0);
    button->SetGridConstraints(rowInSection, 0, width, 1, kJustify);
    ++rowInSection;
    button->SetState(state, 0);
    return button;
}

// Sections and rows are placed by running counters, so the order of the statements is the order on
// the page. ReadSettings has to follow to replace the initial states with stored ones.
void ZELHXNMainOpenOptionsDlg::Build() {
    sectionRow = 0;
    rowInSection = 0;
    const bool withAllRep = RecordLevelAllows("HXNOpenWithAllRep");
    const bool withEditability = RecordLevelAllows("HXNOpenWithEditability");

    OpenSection("OtherFrm", "I_CheckOut", kFirstSectionStyle);
    pLockChkBtn = AddCheckButton("LockChkBtn", 2, ZELDlgUnchecked);
    AddAnalyseNotificationCB(pLockChkBtn, pLockChkBtn->GetChkBtnModifyNotification(),
                             (ZELCommandMethod)&ZELHXNMainOpenOptionsDlg::OnValueModified, nullptr);
    // The check button and its spinner are built together or not at all; ReadSettings and
    // WriteSettings test the pointers for that reason.
    if (withAllRep) {
        pWarningElemNbChkBtn = AddCheckButton("WarningElemNbChkBtn", 4, ZELDlgUnchecked);
        AddAnalyseNotificationCB(pWarningElemNbChkBtn, pWarningElemNbChkBtn->GetChkBtnModifyNotification(),
                                 (ZELCommandMethod)&ZELHXNMainOpenOptionsDlg::OnWarningElemNbModified,
                                 nullptr);
        pWarningSpinner = new ZELDlgSpinner(pCurrentOptionsFrame, "WarningSpinner", kFieldStyle);
        pWarningSpinner->SetGridConstraints(rowInSection, 0, 1, 1, kJustify);
        ++rowInSection;
        pWarningSpinner->SetRange(0.0f, 10000.0f, 100, 1);
        pWarningSpinner->SetFormat("%4.0f");
        // The same 1000 that ReadSettings falls back to when no limit is stored.
        pWarningSpinner->SetCurrentValue(1000.0f, 0);
        AddAnalyseNotificationCB(pWarningSpinner, pWarningSpinner->GetSpinnerModifyNotification(),
                                 (ZELCommandMethod)&ZELHXNMainOpenOptionsDlg::OnValueModified, nullptr);
    }
    // Needs both the record level and a running manager. Otherwise the control button and all mode
    // buttons stay null, and WriteSettings stores 0 for the five editability keys.
    if (withEditability && ZELEditabilityManager::Get()) BuildEditability();

    OpenSection("EditorMngtFrm", "", kFramedSectionStyle);
    // Starts checked, in line with the fallback of 1 that ReadSettings uses for this key.
    pEditNone3DSRepChkBtn = AddCheckButton("EditNone3DSRepChkBtn", 1, ZELDlgChecked);
    AddAnalyseNotificationCB(pEditNone3DSRepChkBtn, pEditNone3DSRepChkBtn->GetChkBtnModifyNotification(),
                             (ZELCommandMethod)&ZELHXNMainOpenOptionsDlg::OnValueModified, nullptr);

    if (kVariants.repsWithout3D) {
        OpenSection("RepsWithout3DPreference", "", kFramedSectionStyle);
        pRepsWithout3DChkBtn = AddCheckButton("RepsWithout3DChkBtn", 1, ZELDlgChecked);
        AddAnalyseNotificationCB(pRepsWithout3DChkBtn, pRepsWithout3DChkBtn->GetChkBtnModifyNotification(),
                                 (ZELCommandMethod)&ZELHXNMainOpenOptionsDlg::OnValueModified, nullptr);
    }
}

// Continues the section that Build has open, using its frame and its next free rows: one row for
// the lock and the control button, one for the frame with the modes.
void ZELHXNMainOpenOptionsDlg::BuildEditability() {
    auto* controlFrame = new ZELDlgFrame(pCurrentOptionsFrame, "subFramePrivilegeAtOpen", kFrameStyle);
    controlFrame->SetGridConstraints(rowInSection, 0, 4, 1, kJustify);
    // Created before the lock, which takes it as its associated dialog below, yet placed in column
    // 1, to the right of the lock in column 0.
    pControlPrivilegeAtOpenChkBtn = new ZELDlgCheckButton(controlFrame, "ControlPrivilegeAtOpenChkBtn", 0);

    // Without the repository there is no lock beside the control button, and editabilityLocked
    // stays 0.
    if (ZELSysSettingRepository* repository = ZELSysSettingRepository::GetRepository(kOpenRepository, 0)) {
        ZELSettingInfo info;
        repository->GetInfo(kEditabilityModeKey, &info, 0);
        auto* lock = new ZELDlgLock(controlFrame, "EditabilityModeLock", info, 0);
        AddAnalyseNotificationCB(lock, lock->GetChkBtnModifyNotification(),
                                 (ZELCommandMethod)&ZELHXNMainOpenOptionsDlg::OnEditabilityLockModified,
                                 nullptr);
        lock->SetGridConstraints(0, 0, 1, 1, kJustify);
        lock->AddAssociatedDialog(pControlPrivilegeAtOpenChkBtn);
        // Starts as insensitive, so if the lock leaves the variable untouched the setting is
        // treated as locked.
        unsigned long sensitivity = ZELDlgInsensitive;
        lock->GetAssociatedDialogSensitivity(sensitivity);
        // Remembered because ReadSettings sets the sensitivities anew each time and must take them
        // back for a locked setting.
        if (sensitivity == ZELDlgInsensitive) editabilityLocked = 1;
    }

    pControlPrivilegeAtOpenChkBtn->SetGridConstraints(0, 1, 1, 1, kJustify);
    ++rowInSection;
    AddAnalyseNotificationCB(pControlPrivilegeAtOpenChkBtn,
                             pControlPrivilegeAtOpenChkBtn->GetChkBtnModifyNotification(),
                             (ZELCommandMethod)&ZELHXNMainOpenOptionsDlg::OnEditabilityModified, nullptr);
    pControlPrivilegeAtOpenChkBtn->SetState(ZELDlgUnchecked, 0);

    pSubFramePrivileges = new ZELDlgFrame(pCurrentOptionsFrame, "subFramePrivileges", kFrameStyle);
    pSubFramePrivileges->SetGridConstraints(rowInSection, 0, 4, 1, kJustify);
    ++rowInSection;
    // Both layouts fill the same button members, so the rest of the class need not know which one
    // was chosen; the list simply leaves the opportunistic button null.
    if (kVariants.opportunisticWarning)
        BuildTableLayout();
    else
        BuildListLayout();
}

namespace {

// An editability radio button: unchecked until the settings are read.
ZELDlgRadioButton* NewModeButton(ZELDialog* parent, const char* name, int row, int column,
                                 unsigned long justification) {
    auto* button = new ZELDlgRadioButton(parent, name, 0);
    button->SetGridConstraints(row, column, 1, 1, justification);
    button->SetState(ZELDlgUnchecked, 0);
    return button;
}

// A blank label that indents the radio button beside it.
void NewIndent(ZELDialog* parent, const char* name, int row) {
    auto* label = new ZELDlgLabel(parent, name, 0);
    label->SetTitle(kTwoBlanks);
    label->SetGridConstraints(row, 0, 1, 1, kJustify);
}

// A heading of the modes table, its text from the catalog; its height follows the text's lines.
ZELDlgEditor* NewHeading(ZELDialog* parent, const char* name, int row, int column) {
    auto* heading = new ZELDlgEditor(parent, name, kHeadingStyle);
    heading->SetGridConstraints(row, column, 1, 1, kJustify);
    heading->SetText(OpenCatalogMessage(name), 0);
    return heading;
}

} // namespace

// One mode per row, with the blank label in column 0 and the button in column 1. The row is
// counted rather than fixed: forbid, pessimistic warning and warning take rows 0, 1 and 2, but
// without the pessimistic one the warning moves up to row 1.
void ZELHXNMainOpenOptionsDlg::BuildListLayout() {
    int row = 0;
    NewIndent(pSubFramePrivileges, "ForbidEditionLabel", row);
    pForbidEditionRadBtn = NewModeButton(pSubFramePrivileges, "ForbidEditionRadBtn", row, 1, kJustify);
    ++row;
    if (!kVariants.noPessimisticWarning) {
        NewIndent(pSubFramePrivileges, "WarnPessEditionLabel", row);
        pWarnPessEditionRadBtn =
            NewModeButton(pSubFramePrivileges, "WarnPessEditionRadBtn", row, 1, kJustify);
        ++row;
    }
    NewIndent(pSubFramePrivileges, "WarnEditionLabel", row);
    pWarnEditionRadBtn = NewModeButton(pSubFramePrivileges, "WarnEditionRadBtn", row, 1, kJustify);

    // The list includes the pessimistic button even when the variant left it out, hence the null
    // test. All modes share one handler, which finds the selected one from the button states.
    for (ZELDlgRadioButton* button : {pForbidEditionRadBtn, pWarnPessEditionRadBtn, pWarnEditionRadBtn})
        if (button)
            AddAnalyseNotificationCB(button, button->GetRadBtnModifyNotification(),
                                     (ZELCommandMethod)&ZELHXNMainOpenOptionsDlg::OnEditabilityModified,
                                     nullptr);
}

// Row 0 and column 0 hold the headings; row 1 is for forbidding and row 2 for warning. Only cell
// (1, 2) of the forbid row gets a button, while the warning row can have one in columns 1 to 3.
void ZELHXNMainOpenOptionsDlg::BuildTableLayout() {
    // Columns are the locking strategies, rows the behaviour when another user edits.
    for (const auto& [name, column] :
         {std::pair{"OptimisticLabel", 1}, {"PessimisticLabel", 2}, {"OpportunisticLabel", 3}}) {
        ZELDlgEditor* heading = NewHeading(pSubFramePrivileges, name, 0, column);
        heading->SetVisibleTextHeight(2);
        heading->SetVisibleTextHeight(heading->GetLineCount());
    }
    ZELDlgEditor* forbidRow = NewHeading(pSubFramePrivileges, "ForbidModeEditionLabel", 1, 0);
    forbidRow->SetVisibleTextWidth(12);
    forbidRow->SetVisibleTextHeight(forbidRow->GetLineCount());
    ZELDlgEditor* warningRow = NewHeading(pSubFramePrivileges, "WarningModeEditionLabel", 2, 0);
    warningRow->SetVisibleTextHeight(warningRow->GetLineCount());

    // Forbidding edition exists only for pessimistic locking.
    pForbidEditionRadBtn =
        NewModeButton(pSubFramePrivileges, "ForbidEditionRadBtnTable", 1, 2, kCentredJustify);
    if (!kVariants.noPessimisticWarning)
        pWarnPessEditionRadBtn =
            NewModeButton(pSubFramePrivileges, "WarnPessEditionRadBtnTable", 2, 2, kCentredJustify);
    // The plain warning mode is the optimistic one: column 1 stands under OptimisticLabel.
    pWarnEditionRadBtn = NewModeButton(pSubFramePrivileges, "WarnEditionRadBtnTable", 2, 1, kCentredJustify);
    pWarnOpportEditionRadBtn =
        NewModeButton(pSubFramePrivileges, "_WarnOpportEditionRadBtnTable", 2, 3, kCentredJustify);

    for (ZELDlgRadioButton* button :
         {pForbidEditionRadBtn, pWarnPessEditionRadBtn, pWarnEditionRadBtn, pWarnOpportEditionRadBtn}) {
        if (!button) continue;
        // The headings already say what each cell means, so the button's own title is replaced by
        // blanks.
        button->SetTitle(kTwoBlanks);
        AddAnalyseNotificationCB(button, button->GetRadBtnModifyNotification(),
                                 (ZELCommandMethod)&ZELHXNMainOpenOptionsDlg::OnEditabilityModified, nullptr);
    }
}

// Without a repository the widgets and flags keep what they had. Each key has its own fallback for
// a value that cannot be read, so a missing key still gives a defined state.
void ZELHXNMainOpenOptionsDlg::ReadSettings() {
    ZELSysSettingRepository* repository = ZELSysSettingRepository::GetRepository(kOpenRepository, 0);
    if (!repository) return;

    const int lockMode = ReadInt(*repository, "HXNNOpenLockMode", 0);
    const int warnBeforeMany = ReadInt(*repository, "HXNNOpenDlgMaxNbElemBeforeWarningMode", 0);
    const int maxBeforeWarning = ReadInt(*repository, "HXNNOpenMaxNbElemBeforeWarningMode", 1000);
    const int none3DSeparate = ReadInt(*repository, "HXNNOpenNone3DSRepInSeparateEditorMode", 1);

    if (pEditNone3DSRepChkBtn) pEditNone3DSRepChkBtn->SetState(StateFor(none3DSeparate), 0);
    if (kVariants.repsWithout3D && pRepsWithout3DChkBtn)
        pRepsWithout3DChkBtn->SetState(StateFor(ReadInt(*repository, "HXNNOpenRepsWithout3D", 0)), 0);
    if (pLockChkBtn) pLockChkBtn->SetState(StateFor(lockMode), 0);
    if (pWarningElemNbChkBtn) pWarningElemNbChkBtn->SetState(StateFor(warnBeforeMany), 0);
    if (pWarningSpinner) {
        pWarningSpinner->SetCurrentValue(static_cast<float>(maxBeforeWarning), 0);
        // The limit can be edited only while the warning is on, the same rule that
        // OnWarningElemNbModified keeps after a click.
        SetSensitive(pWarningSpinner, warnBeforeMany == 1);
    }

    const int editabilityMode = ReadInt(*repository, kEditabilityModeKey, 0);
    // Each mode key is shown as stored; PrevailingMode settles the choice only when the page is
    // written.
    ShowMode(*repository, kForbidKey, pForbidEditionRadBtn, forbidOn);
    ShowMode(*repository, kWarnPessKey, pWarnPessEditionRadBtn, warnPessOn);
    ShowMode(*repository, kWarnOpportKey, pWarnOpportEditionRadBtn, warnOpportOn);
    ShowMode(*repository, kWarningKey, pWarnEditionRadBtn, warningOn);

    // Any other stored number, such as 2, leaves the control button, controlWasOn and the
    // sensitivities as they were.
    if (editabilityMode == 0 || editabilityMode == 1) {
        // Sets the starting point from which OnEditabilityModified detects that the control was
        // turned on or off.
        controlWasOn = editabilityMode;
        if (pControlPrivilegeAtOpenChkBtn)
            pControlPrivilegeAtOpenChkBtn->SetState(StateFor(editabilityMode), 0);
        ApplyEditabilitySensitivity(editabilityMode == 1);
    }
    // Must come after ApplyEditabilitySensitivity, which would enable the modes again: with a
    // stored mode of 1 and a locked setting, the frame is first made sensitive and then
    // insensitive here.
    if (editabilityLocked == 1) {
        SetSensitive(pControlPrivilegeAtOpenChkBtn, false);
        SetSensitive(pSubFramePrivileges, false);
    }
}

// Rewrites the full set of keys whichever widget changed. Does nothing without a repository, in
// which case the manager is not updated either.
void ZELHXNMainOpenOptionsDlg::WriteSettings() {
    ZELSysSettingRepository* repository = ZELSysSettingRepository::GetRepository(kOpenRepository, 0);
    if (!repository) return;

    // Some keys here have no widget on the page and are written with fixed values on each change:
    // this one, MoveWebInWinMode and the rep, navigation and search modes below.
    WriteInt(*repository, "HXNNOpenDesignSpecsMode", 1);
    WriteInt(*repository, "HXNNOpenLockMode", CheckedAsInt(pLockChkBtn));
    WriteInt(*repository, "MoveWebInWinMode", 0);
    WriteInt(*repository, "HXNNOpenDlgMaxNbElemBeforeWarningMode", CheckedAsInt(pWarningElemNbChkBtn));
    // Without the spinner the stored limit becomes 0, not the 1000 used as fallback when reading.
    WriteInt(*repository, "HXNNOpenMaxNbElemBeforeWarningMode",
             pWarningSpinner ? SpinnerValueAsInt(pWarningSpinner->GetCurrentValue()) : 0);
    WriteInt(*repository, "HXNNOpenRepMode", 1);
    WriteInt(*repository, "HXNNOpenNavAsmMode", 1);
    WriteInt(*repository, "HXNNOpenNavAsmExpMode", 0);
    WriteInt(*repository, "HXNNOpenSearchMode", 1);
    WriteInt(*repository, "HXNNOpenNone3DSRepInSeparateEditorMode", CheckedAsInt(pEditNone3DSRepChkBtn));
    // Without its section this preference is stored as 1.
    WriteInt(*repository, "HXNNOpenRepsWithout3D",
             kVariants.repsWithout3D ? CheckedAsInt(pRepsWithout3DChkBtn) : 1);

    // These stay 0, and are stored as 0, when the page has no control button, no manager is
    // running or the control is off.
    int control = 0, forbid = 0, warnPess = 0, warning = 0, warnOpport = 0;
    ZELEditabilityManager* manager = ZELEditabilityManager::Get();
    if (pControlPrivilegeAtOpenChkBtn && manager) {
        // Taken before the keys below are written. It serves both as the result when no mode is
        // selected and as the value that tells whether anything changed.
        const Configuration current = ConfigurationFromSettings(manager);
        const bool controlled = pControlPrivilegeAtOpenChkBtn->GetState() != ZELDlgUnchecked;
        const ZELHXNSelectedModes selected{.forbidden = IsChecked(pForbidEditionRadBtn),
                                           .warningPessimistic = IsChecked(pWarnPessEditionRadBtn),
                                           .warning = IsChecked(pWarnEditionRadBtn),
                                           .warningOpportunistic = IsChecked(pWarnOpportEditionRadBtn)};
        if (controlled) {
            // Only the key of the mode that prevails is on.
            const std::optional<Configuration> mode = PrevailingMode(selected);
            control = 1;
            // An empty mode equals none of the four, so with no button selected the control key is
            // 1 and all mode keys are 0. With forbidden and warning both checked, PrevailingMode
            // gives Warning and only that key becomes 1.
            forbid = mode == ZELEditabilityManager::Forbidden;
            warnPess = mode == ZELEditabilityManager::WarningPessimistic;
            warning = mode == ZELEditabilityManager::Warning;
            warnOpport = mode == ZELEditabilityManager::WarningOpportunistic;
        }
        // With the control on but no mode selected this yields current, so the comparison below
        // finds no difference and the manager is left alone.
        const Configuration configuration = EditabilityConfiguration(controlled, selected, current);
        if (configuration != current) manager->SetEditabilityConfiguration(configuration);
    }

    // Written even when the control is off, so that no mode key keeps a 1 from an earlier choice.
    WriteInt(*repository, kEditabilityModeKey, control);
    WriteInt(*repository, kForbidKey, forbid);
    WriteInt(*repository, kWarnOpportKey, warnOpport);
    WriteInt(*repository, kWarnPessKey, warnPess);
    WriteInt(*repository, kWarningKey, warning);
}

// Serves the widgets on which no other widget depends; storing the page is all they need.
void ZELHXNMainOpenOptionsDlg::OnValueModified(ZELCommand*, ZELNotification*, ZELCommandClientData) {
    WriteSettings();
}

// The spinner is enabled or disabled before the page is stored; its number is kept and still
// written while the warning is off.
void ZELHXNMainOpenOptionsDlg::OnWarningElemNbModified(ZELCommand*, ZELNotification*, ZELCommandClientData) {
    if (pWarningElemNbChkBtn) SetSensitive(pWarningSpinner, IsChecked(pWarningElemNbChkBtn));
    WriteSettings();
}

// Shared by the control button and the mode buttons. It compares the widgets with the remembered
// flags to find what really changed, brings both into line, decides whether a restart warning is
// due and then stores the page.
void ZELHXNMainOpenOptionsDlg::OnEditabilityModified(ZELCommand*, ZELNotification*, ZELCommandClientData) {
    if (!pControlPrivilegeAtOpenChkBtn) {
        WriteSettings();
        return;
    }
    bool restartNeeded = false;
    // Read before WriteSettings runs at the end, so it is the configuration in force before this
    // change.
    const Configuration fromSettings = ConfigurationFromSettings(ZELEditabilityManager::Get());

    // The flag is a reference, so the loops below update the page's own members through this local
    // table.
    struct Mode {
        ZELDlgRadioButton* button;
        int& flag;
    };
    const Mode modes[] = {{pForbidEditionRadBtn, forbidOn},
                          {pWarnOpportEditionRadBtn, warnOpportOn},
                          {pWarnPessEditionRadBtn, warnPessOn},
                          {pWarnEditionRadBtn, warningOn}};

    if (IsChecked(pControlPrivilegeAtOpenChkBtn)) {
        // Turning the control on always starts with edition forbidden.
        if (controlWasOn == 0) {
            // forbidOn is still 0 after the control was off, so the loop below sees this as a new
            // choice and asks for the restart warning.
            if (pForbidEditionRadBtn) pForbidEditionRadBtn->SetState(ZELDlgChecked, 0);
            controlWasOn = 1;
        }
        for (const Mode& selected : modes) {
            // A checked button whose flag is already 1 is no change. Going from forbid to warning
            // finds warningOn at 0, sets it to 1, clears the other three and asks for a restart; a
            // second notification for the same choice then passes silently.
            if (!IsChecked(selected.button) || selected.flag != 0) continue;
            restartNeeded = true;
            for (const Mode& mode : modes)
                mode.flag = &mode == &selected ? 1 : 0;
        }
    } else if (controlWasOn != 0) {
        // Turning the control off calls for a restart only if the settings had a controlled
        // configuration.
        restartNeeded = fromSettings != ZELEditabilityManager::NotControlled;
        // Buttons and flags are cleared together, so that the next time the control is turned on
        // starts from an empty choice.
        for (const Mode& mode : modes) {
            if (mode.button) mode.button->SetState(ZELDlgUnchecked, 0);
            mode.flag = 0;
        }
        controlWasOn = 0;
    }

    ApplyEditabilitySensitivity(IsChecked(pControlPrivilegeAtOpenChkBtn));
    // The warning only informs: the page is stored afterwards whether or not it was shown.
    if (restartNeeded && !RestartWarningDisabled()) ShowRestartWarning(this);
    WriteSettings();
}

// Locking objects at open and controlling editability at open are never offered together.
void ZELHXNMainOpenOptionsDlg::ApplyEditabilitySensitivity(bool controlOn) {
    // Only the sensitivity changes. A checked lock button keeps its state when disabled, and
    // WriteSettings still stores it.
    SetSensitive(pLockChkBtn, !controlOn);
    SetSensitive(pSubFramePrivileges, controlOn);
}

// Carries a change of the control key's lock over to the four mode keys and to the manager. The
// states are compared as the texts MapLock gives, where a Compare result of 2 is taken as a match;
// a control lock with neither text changes nothing.
void ZELHXNMainOpenOptionsDlg::OnEditabilityLockModified(ZELCommand*, ZELNotification*,
                                                         ZELCommandClientData) {
    ZELSysSettingRepository* repository = ZELSysSettingRepository::GetRepository(kOpenRepository, 0);
    if (!repository) return;
    ZELEditabilityManager* manager = ZELEditabilityManager::Get();

    // The mode keys follow the lock of the control key.
    const char* const modeKeys[] = {kForbidKey, kWarnPessKey, kWarnOpportKey, kWarningKey};
    // All four states are gathered before anything is changed; index i here belongs to
    // modeKeys[i].
    ZELUnicodeString modeLocks[4];
    for (int i = 0; i < 4; ++i) {
        ZELSettingInfo info;
        repository->GetInfo(modeKeys[i], &info, 0);
        ZELSysSettingRepository::MapLock(info, modeLocks[i]);
    }
    ZELSettingInfo controlInfo;
    // If the control key's own state cannot be read, there is nothing to follow, so no lock is
    // touched.
    if (ZEL_FAILED(repository->GetInfo(kEditabilityModeKey, &controlInfo, 0))) return;
    ZELUnicodeString controlLock;
    ZELSysSettingRepository::MapLock(controlInfo, controlLock);

    const ZELUnicodeString locked("Locked"), unlocked("Unlocked");
    if (controlLock.Compare(unlocked) == 2) {
        // Only keys in the opposite state are changed, so a key that already agrees is not
        // unlocked twice; the other branch does the same for locking.
        for (int i = 0; i < 4; ++i)
            if (modeLocks[i].Compare(locked) == 2) repository->Unlock(modeKeys[i]);
        // Starts at 0, which matches none of the letters, so the manager is left alone if GetLock
        // sets nothing.
        char lock = 0;
        if (manager) manager->GetLock(lock);
        if (manager && (lock == 'O' || lock == 'o' || lock == 'R' || lock == 'r')) manager->Unlock();
    } else if (controlLock.Compare(locked) == 2) {
        for (int i = 0; i < 4; ++i)
            if (modeLocks[i].Compare(unlocked) == 2) repository->Lock(modeKeys[i]);
        char lock = 0;
        if (manager) manager->GetLock(lock);
        // The manager is locked only from this one state, whose letter may come in either case.
        if (manager && (lock == 'V' || lock == 'v')) manager->Lock();
    }
}
