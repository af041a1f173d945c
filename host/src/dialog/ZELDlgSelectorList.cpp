/*
 * Selects several lines at once, given by index or by text; both forms only gather indices and
 * leave checking and sorting to SelectLines.
 */
#include "ZELDlgSelectorList.h"

ZELDlgSelectorList::ZELDlgSelectorList(ZELDialog* parent, const ZELString& name, unsigned long style)
    : ZELDlgLineList(parent, name, style) {}

ZELDlgSelectorList::~ZELDlgSelectorList() = default;

void ZELDlgSelectorList::SetSelect(const int* indices, int count, int /*notify*/) {
    std::vector<int> chosen;
    // A null array gives an empty choice, which clears the selection.
    for (int i = 0; indices && i < count; ++i)
        chosen.push_back(indices[i]);
    SelectLines(std::move(chosen));
}

void ZELDlgSelectorList::SetSelect(const ZELUnicodeString* texts, int count, int /*notify*/) {
    std::vector<int> chosen;
    // Going through the lines rather than the texts selects every match: for lines A, B, A the
    // text A gives {0, 2}.
    for (int line = 0; line < GetLineCount(); ++line) {
        ZELUnicodeString text;
        GetLine(text, line);
        for (int i = 0; texts && i < count; ++i)
            if (texts[i] == text) {
                chosen.push_back(line);
                break;
            }
    }
    SelectLines(std::move(chosen));
}
