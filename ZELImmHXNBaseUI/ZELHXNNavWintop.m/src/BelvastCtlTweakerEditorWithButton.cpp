/*
 * Edits the list of attributes to show in a line editor and writes it to the setting repository
 * when an edit finishes or the dialog adds a name. Both paths end in StoreEditorText, which reads
 * the text back from the line editor, so the widget holds the working copy and the control keeps
 * none. The add-attribute dialog is made on demand and afterwards only shown and hidden.
 */
#include "BelvastCtlTweakerEditorWithButton.h"

#include "ZELApplicationFrame.h"
#include "ZELCheckReporter.h"
#include "ZELDlgWindow.h"
#include "ZELHXNAttributeList.h"
#include "ZELHXNWidgetAllocation.h"
#include "ZELPLMDlgAddAttribute.h"
#include "ZELPLMUIUtilities.h"
#include "ZELSysSettingRepository.h"
#include "ZELVidCtlLineEditor.h"

namespace {

constexpr const char* kStyle = "BelvastCtlTweakerEditorWithButton.ZELSYPStyle";
constexpr const char* kRepository = "HXNIdentificationSettingDlg";
constexpr const char* kShowAttributesKey = "HXNShowAttributesString";
constexpr const char* kLineEditor = "AttributesEditor";

} // namespace

ZEL_IMPLEMENT_COMPONENT(BelvastCtlTweakerEditorWithButton, ZELVidCtlTweakerint, "ZELImmHXNBaseUI")

BelvastCtlTweakerEditorWithButton::BelvastCtlTweakerEditorWithButton() {
    SetCustomStyle(kStyle, "Std", "");
}

// Drops the pointer without deleting the dialog, which the main window's dialog tree owns.
BelvastCtlTweakerEditorWithButton::~BelvastCtlTweakerEditorWithButton() {
    pAddAttributeDialog = nullptr;
}

// Looked up again at each use. The cast gives null both for a missing child and for one of another
// type, so callers must test the answer.
ZELVidCtlLineEditor* BelvastCtlTweakerEditorWithButton::LineEditor() const {
    auto* editor = dynamic_cast<ZELVidCtlLineEditor*>(TryRetrieveSypNamedObject(kLineEditor));
    if (!editor) ZELCheckReporter::ReportFailedCheck("pLineEditor", __FILE__, __LINE__);
    return editor;
}

// Without a line editor nothing is written, so the stored list survives instead of being replaced
// by an empty one.
void BelvastCtlTweakerEditorWithButton::StoreEditorText() const {
    ZELVidCtlLineEditor* editor = LineEditor();
    if (!editor) return;
    const ZELUnicodeString text = editor->GetText();
    if (ZELSysSettingRepository* repository = ZELSysSettingRepository::GetRepository(kRepository, 0)) {
        repository->WriteAttr(kShowAttributesKey, &text);
        repository->SaveRepository(nullptr);
    }
}

void BelvastCtlTweakerEditorWithButton::InitializeEditorText() {
    ZELUnicodeString policy;
    ZELPLMUIUtilities::GetAttributesToShowPolicy(policy);
    // Tested before the lookup, so an empty policy causes no failed-check report even if the line
    // editor is missing.
    if (policy.IsEmpty()) return;
    if (ZELVidCtlLineEditor* editor = LineEditor()) editor->Insert(policy);
}

void BelvastCtlTweakerEditorWithButton::OnAddButton(ZELCommand*, ZELSYPEventArgs*) {
    if (!pAddAttributeDialog) {
        // The dialog needs the main window as its parent; without one, or when the dialog cannot be made,
        // the button does nothing until a later press.
        ZELApplicationFrame* frame = ZELApplicationFrame::GetFrame();
        ZELDlgWindow* mainWindow = frame ? frame->GetMainWindow() : nullptr;
        if (!mainWindow || !Made(pAddAttributeDialog, mainWindow, "")) return;
        // The dialog's notifications reach the control through its father chain.
        pAddAttributeDialog->SetFather(this);
        pAddAttributeDialog->Build();
        // The casts hide a signature mismatch from the compiler, so these three methods must keep
        // the parameters of ZELCommandMethod.
        pAddAttributeDialog->AttachHandlers(
            this, (ZELCommandMethod)&BelvastCtlTweakerEditorWithButton::OnAttributeDialogOK,
            (ZELCommandMethod)&BelvastCtlTweakerEditorWithButton::AppendChosenAttribute,
            (ZELCommandMethod)&BelvastCtlTweakerEditorWithButton::HideAttributeDialog);
    }
    pAddAttributeDialog->SetVisibility(ZELDlgShow);
}

void BelvastCtlTweakerEditorWithButton::OnEditingFinished(ZELCommand*, ZELSYPEventArgs*) {
    StoreEditorText();
}

void BelvastCtlTweakerEditorWithButton::AppendChosenAttribute(ZELCommand*, ZELNotification*,
                                                              ZELCommandClientData) {
    if (!pAddAttributeDialog) return;
    const ZELUnicodeString attribute = pAddAttributeDialog->GetChosenAttribute();
    if (attribute.IsEmpty()) return;
    ZELVidCtlLineEditor* editor = LineEditor();
    if (!editor) return;
    ZELUnicodeString text = editor->GetText();
    // With "A;B" in the editor, choosing "C" gives "A;B;C"; choosing "C" again changes nothing,
    // and both the update and the save are skipped.
    if (!AppendAttribute(text, attribute)) return;
    // Must come before the store, which takes its text from the editor and not from this local.
    editor->SetText(text);
    StoreEditorText();
}

void BelvastCtlTweakerEditorWithButton::OnAttributeDialogOK(ZELCommand* sender, ZELNotification* notification,
                                                            ZELCommandClientData data) {
    AppendChosenAttribute(sender, notification, data);
    // Hides the dialog even when no attribute was chosen or appended.
    HideAttributeDialog(sender, notification, data);
}

void BelvastCtlTweakerEditorWithButton::HideAttributeDialog(ZELCommand*, ZELNotification*,
                                                            ZELCommandClientData) {
    if (pAddAttributeDialog) pAddAttributeDialog->SetVisibility(ZELDlgHide);
}
