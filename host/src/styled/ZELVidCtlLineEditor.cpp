/*
 * Adds Insert to the toolkit's editor: it sets the old text followed by the new.
 */
#include "ZELVidCtlLineEditor.h"

ZELVidCtlLineEditor::ZELVidCtlLineEditor(ZELDialog* parent, const ZELString& name, unsigned long style)
    : ZELDlgEditor(parent, name, style) {}

ZELVidCtlLineEditor::~ZELVidCtlLineEditor() = default;

void ZELVidCtlLineEditor::Insert(const ZELUnicodeString& text) {
    SetText(GetText() + text);
}
