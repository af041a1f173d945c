/*
 * Holds a text as one string and announces a change only when the caller asks for it.
 */
#include "ZELDlgEditor.h"

#include <algorithm>

ZELDlgEditor::ZELDlgEditor(ZELDialog* parent, const ZELString& name, unsigned long style)
    : ZELDialog(parent, name, style) {}

ZELDlgEditor::~ZELDlgEditor() = default;

void ZELDlgEditor::SetText(const ZELUnicodeString& text, int notify) {
    text_ = text;
    if (notify) SendNotification(&modify_);
}

int ZELDlgEditor::GetLineCount() const {
    // Empty text has no lines; otherwise it is newlines plus one, so "a\n" counts two.
    if (text_.IsEmpty()) return 0;
    const std::u32string& chars = text_.CodePoints();
    return 1 + static_cast<int>(std::count(chars.begin(), chars.end(), U'\n'));
}
