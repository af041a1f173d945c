#pragma once
// The styled-UI toolkit's one-line text editor. Besides the editor's modify notification while the person
// types, it sends its editing-finished notification when the person ends the edit (Enter, or leaving the
// field), whether or not the text changed.
#include "ZELDlgEditor.h"

class ZEL_EXPORT ZELVidCtlLineEditor : public ZELDlgEditor {
public:
    ZELVidCtlLineEditor(ZELDialog* parent, const ZELString& name, unsigned long style);
    ~ZELVidCtlLineEditor() override;

    using ZELDlgEditor::SetText;
    // Replaces the text; sends nothing.
    void SetText(const ZELUnicodeString& text) { SetText(text, 0); }
    // Inserts text at the caret; sends nothing. The caret of this headless editor stays after the last
    // character, so the text is appended.
    void Insert(const ZELUnicodeString& text);

    ZELNotification* GetEditingFinishedNotification() { return &editingFinished_; }

private:
    ZELNotification editingFinished_{"LineEditorEditingFinished"};
};
