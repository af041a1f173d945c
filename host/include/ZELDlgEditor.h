#pragma once
// A text editor; its text may hold several lines separated by "\n".
#include "ZELDialog.h"

class ZEL_EXPORT ZELDlgEditor : public ZELDialog {
public:
    ZELDlgEditor(ZELDialog* parent, const ZELString& name, unsigned long style);
    ~ZELDlgEditor() override;

    // With notify non-zero the modify notification is sent; with 0 nothing is sent.
    void SetText(const ZELUnicodeString& text, int notify);
    const ZELUnicodeString& GetText() const { return text_; }
    // Lines of the text: 0 for an empty text, else one more than the number of "\n".
    int GetLineCount() const;

    ZELNotification* GetEditModifyNotification() { return &modify_; }

private:
    ZELUnicodeString text_;
    ZELNotification modify_{"EditorModify"};
};
