#pragma once
// The dialog in which the user picks an object type and then one attribute of that type. Its callers keep
// one instance, attach their own handlers to its OK, Apply and Close notifications and to its window's
// close box, read the chosen attribute name and show or hide the dialog themselves; the dialog writes
// nothing.
#include "ZELDlgDialog.h"

class ZELDlgCombo;
class ZELImmMetadataEnv;
class ZELImmTypeChooseFrame;

class ZELPLMDlgAddAttribute : public ZELDlgDialog {
public:
    // name becomes the type chooser's widget name; the dialog itself is always "AddAttribute".
    ZELPLMDlgAddAttribute(ZELDialog* parent, const ZELString& name);
    ~ZELPLMDlgAddAttribute() override;

    // Creates the widgets, fills the attributes of the first type and takes the first choice.
    void Build();
    // Refills "cmbAtt" with the attributes of the chosen type, sorted.
    void FillAttributes();

    // Attaches a caller's handlers, which receiver runs: ok to the OK notification, apply to the Apply
    // notification, hide to the Close notification and to the window's close box.
    void AttachHandlers(ZELCommand* receiver, ZELCommandMethod ok, ZELCommandMethod apply,
                        ZELCommandMethod hide);

    void OnTypeModified(ZELCommand* sender, ZELNotification* notification, ZELCommandClientData data);
    void OnAttributeSelected(ZELCommand* sender, ZELNotification* notification, ZELCommandClientData data);

    // The attribute name chosen last; empty while none is.
    const ZELUnicodeString& GetChosenAttribute() const { return chosenAttribute; }

    ZELString GetResourceFilename(int level) const override;

private:
    // The combo's selected line becomes the chosen attribute.
    void TakeSelectedAttribute();
    void ReleaseMetadataEnv();

    ZELImmTypeChooseFrame* pTypeChooser = nullptr;
    ZELDlgCombo* pAttributeCombo = nullptr;
    // The dialog's own reference.
    ZELImmMetadataEnv* pMetadataEnv = nullptr;
    ZELString name;
    ZELUnicodeString chosenAttribute;
};
