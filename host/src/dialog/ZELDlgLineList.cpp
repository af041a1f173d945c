#include "ZELDlgLineList.h"

#include <algorithm>
#include <cassert>
#include <functional>

namespace {

// What IsSelect's binary search and the index shifts rely on: ascending, each once, every one a line.
[[maybe_unused]] bool SelectsLines(const std::vector<int>& selection, int lineCount) {
    return std::adjacent_find(selection.begin(), selection.end(), std::greater_equal<int>()) ==
               selection.end() &&
           (selection.empty() || (selection.front() >= 0 && selection.back() < lineCount));
}

} // namespace

ZELDlgLineList::ZELDlgLineList(ZELDialog* parent, const ZELString& name, unsigned long style)
    : ZELDialog(parent, name, style) {}

ZELDlgLineList::~ZELDlgLineList() = default;

HRESULT ZELDlgLineList::SetLine(const ZELUnicodeString& text, int position, int mode) {
    return SetLine(&text, 1, position, mode);
}

HRESULT ZELDlgLineList::SetLine(const ZELUnicodeString* texts, int count, int position, int mode) {
    if (mode != ZELDlgDataAdd || count < 0 || (count > 0 && !texts)) return E_INVALIDARG;
    if (count == 0) return S_OK;
    const bool hadLines = !lines_.empty();
    const int at = position < 0 || position > GetLineCount() ? GetLineCount() : position;
    lines_.insert(lines_.begin() + at, texts, texts + count);
    for (int& selected : selection_)
        if (selected >= at) selected += count;
    assert(SelectsLines(selection_, GetLineCount()));
    if (!hadLines) OnFirstLines();
    return S_OK;
}

HRESULT ZELDlgLineList::GetLine(ZELUnicodeString& text, int index) const {
    if (index < 0 || index >= GetLineCount()) {
        text = ZELUnicodeString();
        return E_FAIL;
    }
    text = lines_[index];
    return S_OK;
}

void ZELDlgLineList::ClearLine() {
    lines_.clear();
    selection_.clear();
}

HRESULT ZELDlgLineList::ClearLine(int index) {
    if (index < 0 || index >= GetLineCount()) return E_FAIL;
    lines_.erase(lines_.begin() + index);
    std::erase(selection_, index);
    for (int& selected : selection_)
        if (selected > index) --selected;
    assert(SelectsLines(selection_, GetLineCount()));
    return S_OK;
}

int ZELDlgLineList::IsSelect(int index) const {
    // The binary search relies on the selection being sorted.
    return std::binary_search(selection_.begin(), selection_.end(), index) ? 1 : 0;
}

int ZELDlgLineList::GetSelect() const {
    return selection_.empty() ? -1 : selection_.front();
}

int ZELDlgLineList::GetSelect(int* indices, int size) const {
    // Copies at most size indices but returns the full count, so a call with a null array tells
    // how much room is needed.
    for (int i = 0; indices && i < size && i < GetSelectCount(); ++i)
        indices[i] = selection_[i];
    return GetSelectCount();
}

HRESULT ZELDlgLineList::SetSelect(int index, int /*notify*/) {
    if (index < 0 || index >= GetLineCount()) return E_FAIL;
    SelectLines({index});
    return S_OK;
}

void ZELDlgLineList::ClearSelect() {
    selection_.clear();
}

void ZELDlgLineList::SelectLines(std::vector<int> indices) {
    std::erase_if(indices, [this](int index) { return index < 0 || index >= GetLineCount(); });
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    selection_ = std::move(indices);
    assert(SelectsLines(selection_, GetLineCount()));
}
