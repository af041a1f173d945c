#pragma once
// The open options page: how objects are opened (lock at open, warning before opening many elements, the
// editability policy, representations without 3D). Every change writes all of its keys of "JR4HXNNOpen"
// into the working copy at once and applies the editability configuration to the running host; the
// editor commits or cancels the keys.
#include "ZELDlgFrame.h"

class ZELDlgCheckButton;
class ZELDlgRadioButton;
class ZELDlgSpinner;

class ZELHXNMainOpenOptionsDlg : public ZELDlgFrame {
public:
    ZELHXNMainOpenOptionsDlg(ZELDialog* parent, const ZELString& name);
    ~ZELHXNMainOpenOptionsDlg() override;

    // Creates the widgets in their initial states; reads no stored value.
    void Build();
    // Sets every widget from the repository.
    void ReadSettings();
    // Writes every key from the widgets and applies the editability configuration.
    void WriteSettings();

    void OnValueModified(ZELCommand* sender, ZELNotification* notification, ZELCommandClientData data);
    void OnWarningElemNbModified(ZELCommand* sender, ZELNotification* notification,
                                 ZELCommandClientData data);
    void OnEditabilityModified(ZELCommand* sender, ZELNotification* notification, ZELCommandClientData data);
    void OnEditabilityLockModified(ZELCommand* sender, ZELNotification* notification,
                                   ZELCommandClientData data);

    ZELString GetResourceFilename(int level) const override;

private:
    void OpenSection(const char* name, const char* iconName, unsigned long style);
    // A check button on the next row of the section being built.
    ZELDlgCheckButton* AddCheckButton(const char* name, int width, unsigned long state);
    void BuildEditability();
    void BuildListLayout();
    void BuildTableLayout();
    void ApplyEditabilitySensitivity(bool controlOn);

    ZELDlgCheckButton* pLockChkBtn = nullptr;
    ZELDlgCheckButton* pEditNone3DSRepChkBtn = nullptr;
    ZELDlgCheckButton* pRepsWithout3DChkBtn = nullptr;
    ZELDlgCheckButton* pWarningElemNbChkBtn = nullptr;
    ZELDlgCheckButton* pControlPrivilegeAtOpenChkBtn = nullptr;
    ZELDlgRadioButton* pForbidEditionRadBtn = nullptr;
    ZELDlgRadioButton* pWarnPessEditionRadBtn = nullptr;
    ZELDlgRadioButton* pWarnEditionRadBtn = nullptr;
    ZELDlgRadioButton* pWarnOpportEditionRadBtn = nullptr;
    int controlWasOn = 0;
    int forbidOn = 0;
    int warnPessOn = 0;
    int warningOn = 0;
    int warnOpportOn = 0;
    ZELDlgSpinner* pWarningSpinner = nullptr;
    int sectionRow = 0;
    int rowInSection = 0;
    ZELDlgFrame* pCurrentOptionsFrame = nullptr;
    ZELDlgFrame* pSubFramePrivileges = nullptr;
    int editabilityLocked = 0;
};
