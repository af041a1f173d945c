#pragma once
// The identification settings editor: drives the identification page and the repositories
// "HXNIdentificationSettingDlg", "PLMSessionEnvironmentHelpers" and "PLMBusinessLogic". The page hands the
// identification string and the environment the user chose over with SetPendingIdentification; the
// editor applies them to the session when it commits.
#include "ZELEditor.h"
#include "ZELString.h"
#include "ZELUnicodeString.h"

class PLMPSISessionHelpers;
class ZELHXNIdentificationDlg;

class ZELHXNIdentificationEditor : public ZELEditor {
    ZEL_DECLARE_METAOBJECT()
    ZELHXNIdentificationEditor();
    ~ZELHXNIdentificationEditor() override;

    void BuildEditor(ZELDialog* parent) override;
    void RefreshEditor() override;
    void ResetEditorToAdminValues() override;
    void CommitEditor() override;
    void CancelEditor() override;

    // Replaces the pending identification string and environment name, shared by every identification
    // editor for as long as the library is loaded.
    static void SetPendingIdentification(ZELUnicodeString identificationString, ZELString environmentName);

private:
    // The pending identification string, for every object type, to the session.
    static void ApplyIdentificationString();
    // The pending identification string to the preference "IdString" of "PLMBusinessLogic", saved when
    // the write succeeds.
    static void StoreIdStringPreference();

    // The newest page built; it belongs to the parent's dialog tree.
    ZELHXNIdentificationDlg* page_ = nullptr;
    // The session environment service; may stay null. The host owns it.
    PLMPSISessionHelpers* envService_ = nullptr;
};
