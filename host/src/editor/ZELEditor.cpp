/*
 * Base of the editors: it supplies default answers, counts live editors and records requests to
 * close the window in the shared framework state. BuildMultiEditors builds an editor together with
 * its tree of sub-editors, while committing and cancelling each go through a modification method
 * that here just succeeds.
 */
#include "ZELEditor.h"

#include "EditorFrameworkState.h"
#include "ZELMetaClass.h"

#include <cassert>

ZEL_IMPLEMENT_COMPONENT(ZELEditor, ZELEventSubscriber, "ZELHost")

ZELEditor::ZELEditor() {
    ++standin::editor::TheEditorFrameworkState().liveEditors;
}
ZELEditor::~ZELEditor() {
    int& live = standin::editor::TheEditorFrameworkState().liveEditors;
    assert(live > 0);
    --live;
}

void ZELEditor::BuildEditor(ZELDialog*) {}

void ZELEditor::BuildMultiEditors(ZELDialog* parent) {
    // The editor builds itself before its sub-editors, and the whole tree goes into the same
    // parent widget.
    BuildEditor(parent);
    ZELListVal<ZELEditor*> subEditors;
    GetSubEditors(subEditors);
    // The list is indexed from 1 to Size(), and null entries are skipped.
    for (int i = 1; i <= subEditors.Size(); ++i)
        if (ZELEditor* subEditor = subEditors[i]) subEditor->BuildMultiEditors(parent);
}

// The options dialog closes the window that shows the editor; the request is what it receives.
void ZELEditor::CloseWindowFromEditor() {
    standin::editor::TheEditorFrameworkState().closeRequests.emplace_back(IsA());
}

void ZELEditor::GetEditorTitle(ZELUnicodeString& title) const {
    title = ZELUnicodeString(IsA());
}

// The count returned is not used by BuildMultiEditors, which goes by the size of the list; an
// override has to fill the list.
int ZELEditor::GetSubEditors(ZELListVal<ZELEditor*>&) const {
    return 0;
}

HRESULT ZELEditor::SetPropertyValue(const ZELString&, const ZELUnicodeString&) {
    return E_INVALIDARG;
}

void ZELEditor::RefreshEditor() {}
void ZELEditor::ResetEditorToAdminValues() {}
void ZELEditor::CommitEditor() {
    // CommitEditor returns nothing, so a caller that needs the result must call CommitModification
    // itself.
    CommitModification();
}
HRESULT ZELEditor::CommitModification() {
    return S_OK;
}
void ZELEditor::CancelEditor() {
    CancelModification();
}
HRESULT ZELEditor::CancelModification() {
    return S_OK;
}
int ZELEditor::OKToRepaintOnCommit() const {
    return 1;
}
int ZELEditor::ValuePropertyOnOK() const {
    return 1;
}
HRESULT ZELEditor::ExtractFromSelection(ZELBaseUnknown*) {
    // S_FALSE is a success code: a test for failure alone does not tell it from S_OK.
    return S_FALSE;
}
int ZELEditor::QueryAcceptDocument(ZELBaseUnknown*) const {
    return 0;
}
void ZELEditor::SetEditorSize(int, int) {}
ZELBaseUnknown* ZELEditor::GetUndoFromEditor() {
    return nullptr;
}
HRESULT ZELEditor::CheckPropertyValues(ZELUnicodeString&) const {
    return S_OK;
}
