#pragma once
// The identification and creation page: the identification string, the session environment, the site
// identifier, implicit creation, duplication and preview, new versions, the attributes to show, revision
// and maturity first, and the number of results shown. Every change (but the choice of an environment)
// writes all values into the working copies of "HXNIdentificationSettingDlg" and "PLMBusinessLogic" at
// once; the identification string and the environment go to the editor, which applies them at commit.
#include "ZELDlgFrame.h"
#include "ZELListValZELString.h"
#include "ZELListValZELUnicodeString.h"

class PLMPSISessionHelpers;
class ZELDlgCheckButton;
class ZELDlgCombo;
class ZELDlgEditor;
class ZELDlgLabel;
class ZELDlgSpinner;
class ZELPLMDlgAddAttribute;
class ZELSysPreferenceRepository;
class ZELSysSettingRepository;

class ZELHXNIdentificationOptionsDlg : public ZELDlgFrame {
public:
    // name is also the name of the page's setting and preference repositories.
    ZELHXNIdentificationOptionsDlg(ZELDialog* parent, const ZELString& name);
    ~ZELHXNIdentificationOptionsDlg() override;

    // The environment to preselect when the page is built; an empty name keeps the session's current one.
    void SetEnvironment(const ZELString& environmentName);
    // Creates the widgets in their initial states and fills the environment list; reads no stored value.
    void Build();
    // Sets the widgets from the stores, migrating values that only the preference repository holds.
    void ReadSettings();
    // Sets the widgets and the keys to their defaults, saving each key, and hands the defaults over.
    void ApplyDefaultSettings();
    // Writes every value of the page into the working copies.
    void WriteSettings();
    // Hands the identification string and the chosen environment to the identification editor.
    void UpdatePendingIdentification();

    void OnValueModified(ZELCommand* sender, ZELNotification* notification, ZELCommandClientData data);
    void OnShowResultsModified(ZELCommand* sender, ZELNotification* notification, ZELCommandClientData data);
    void OnEnvironmentSelected(ZELCommand* sender, ZELNotification* notification, ZELCommandClientData data);
    void OnAddAttribute(ZELCommand* sender, ZELNotification* notification, ZELCommandClientData data);
    void AppendChosenAttribute(ZELCommand* sender, ZELNotification* notification, ZELCommandClientData data);
    void OnAttributeDialogOK(ZELCommand* sender, ZELNotification* notification, ZELCommandClientData data);
    void HideAttributeDialog(ZELCommand* sender, ZELNotification* notification, ZELCommandClientData data);

    ZELString GetResourceFilename(int level) const override;

private:
    // A widget that cannot be made is left out with the steps that place or use it; so is a section whose
    // inner frame cannot be made, with everything in it.

    // Makes and places the section that the next widgets go into; false when it is left out.
    bool OpenSection(const char* name);
    // A check button on the current row of the section being built; null when it cannot be made.
    ZELDlgCheckButton* AddCheckButton(const char* name, unsigned long state, ZELCommandMethod handler);
    // A label and, beside it, a field showing the catalog text of textKey, on the current row of the section
    // being built; the field, or null when it cannot be made.
    ZELDlgEditor* AddLabelledField(const char* labelName, const char* fieldName, const char* textKey);
    // A padlock for key of repository, associated with widget; 1 when it makes the widget insensitive.
    int AddLock(ZELSysSettingRepository& repository, const char* key, const char* name, ZELDialog* widget,
                int column, unsigned long justification);
    void BuildCreationSection();
    void BuildEnvironmentRow();
    void BuildDuplicationSection();
    void BuildNewVersionSection();
    // The frame of the attributes to show, its label, its field and the add button.
    void BuildShowAttributes();
    void BuildShowResultsSection();
    void FillEnvironmentList();
    // False when the metadata service is there and could not list the environments.
    bool ListEnvironments(ZELListValZELUnicodeString& names);
    // Selects the line of that environment identifier, or line 0 when the list does not have it.
    void SelectEnvironment(const ZELString& identifier);

    ZELSysPreferenceRepository* preferenceRepository = nullptr;
    ZELSysSettingRepository* settingRepository = nullptr;
    ZELString name;
    ZELDlgCheckButton* pNewVersionRadBtn = nullptr;
    ZELDlgCheckButton* pDuplicationRadBtn = nullptr;
    ZELDlgCheckButton* pShowPreviewRadBtn = nullptr;
    ZELDlgEditor* pFldShowAtts = nullptr;
    ZELDlgCheckButton* pShowRevAndMatFirstRadBtn = nullptr;
    ZELDlgEditor* pFldIdent = nullptr;
    ZELDlgEditor* pSiteField = nullptr;
    ZELDlgCheckButton* pCreationButton = nullptr;
    ZELDlgCombo* pEnvListCmb = nullptr;
    ZELDlgLabel* pEnvListLbl = nullptr;
    ZELDlgCheckButton* pShowResultsRadBtn = nullptr;
    ZELDlgSpinner* pShowResultsSpinner = nullptr;
    ZELListValZELString environmentIds;
    // The host's; never released by the page.
    PLMPSISessionHelpers* envService = nullptr;
    ZELString currentEnvironment;
    int sectionRow = 0;
    int rowInSection = 0;
    ZELDlgFrame* pCurrentOptionsFrame = nullptr;
    int siteLocked = 0;
    int environmentLocked = 0;
    // Created on first use and kept for the life of the page; it belongs to the page's dialog tree.
    ZELPLMDlgAddAttribute* pAddAttributeDialog = nullptr;
};
