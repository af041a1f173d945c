#pragma once
// The attributes tweaker of the script-driven preference pages: a line editor holding the attributes to
// show ("HXNShowAttributesString" of "HXNIdentificationSettingDlg", attribute names separated by ";") and an
// add button that opens the add-attribute dialog. Unlike the identification page it saves the repository
// after each change, so that the page and the session's policy see it at once.
//
// The styled-UI toolkit creates it through the meta-class builder of
// BelvastCtlTweakerEditorWithButtonSYPIntro and lays out its children from the style
// "BelvastCtlTweakerEditorWithButton.ZELSYPStyle"; the control reaches only the line editor
// "AttributesEditor".
#include "ZELVidCtlTweakerint.h"

class ZELPLMDlgAddAttribute;
class ZELSYPEventArgs;
class ZELVidCtlLineEditor;

class BelvastCtlTweakerEditorWithButton : public ZELVidCtlTweakerint {
    ZEL_DECLARE_METAOBJECT()
    BelvastCtlTweakerEditorWithButton();
    ~BelvastCtlTweakerEditorWithButton() override;

    // Puts the session's attributes-to-show policy into the line editor; an empty policy leaves it alone.
    void InitializeEditorText() override;

    // Handlers "OnAddButtonCB" and "OnEditingFinishedCB" of the style.
    void OnAddButton(ZELCommand* sender, ZELSYPEventArgs* arguments);
    void OnEditingFinished(ZELCommand* sender, ZELSYPEventArgs* arguments);

    // The add-attribute dialog's Apply, OK, and Close and close box.
    void AppendChosenAttribute(ZELCommand* sender, ZELNotification* notification, ZELCommandClientData data);
    void OnAttributeDialogOK(ZELCommand* sender, ZELNotification* notification, ZELCommandClientData data);
    void HideAttributeDialog(ZELCommand* sender, ZELNotification* notification, ZELCommandClientData data);

private:
    // The line editor "AttributesEditor"; a missing one is reported to the check reporter.
    ZELVidCtlLineEditor* LineEditor() const;
    // Writes the line editor's text as the attributes to show and saves the repository.
    void StoreEditorText() const;

    // Created on the first press of the add button; it belongs to the main window's dialog tree.
    ZELPLMDlgAddAttribute* pAddAttributeDialog = nullptr;
};
