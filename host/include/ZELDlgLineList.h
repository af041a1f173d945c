#pragma once
// What combos and selector lists share: lines of text counted from 0, and a selection of lines.
#include "ZELDialog.h"

class ZEL_EXPORT ZELDlgLineList : public ZELDialog {
public:
    ~ZELDlgLineList() override;

    // Inserts text at position (0 or more; past the end appends) or appends it at -1. mode must be
    // ZELDlgDataAdd; another mode changes nothing and fails. The selection follows the lines it selected.
    HRESULT SetLine(const ZELUnicodeString& text, int position, int mode);
    // The same for count texts, kept in their order.
    HRESULT SetLine(const ZELUnicodeString* texts, int count, int position, int mode);
    // S_OK with the line, or E_FAIL and an empty text when there is no such line.
    HRESULT GetLine(ZELUnicodeString& text, int index) const;
    int GetLineCount() const { return static_cast<int>(lines_.size()); }
    // Removes every line, and the selection with them.
    void ClearLine();
    // Removes one line; E_FAIL when there is none at index.
    HRESULT ClearLine(int index);

    int IsSelect(int index) const;
    int GetSelectCount() const { return static_cast<int>(selection_.size()); }
    // The first selected line, or -1.
    int GetSelect() const;
    // Fills up to size selected lines in ascending order and answers how many are selected.
    int GetSelect(int* indices, int size) const;
    // Makes index the only selected line; E_FAIL, and nothing changed, when there is no such line. A
    // selection made by code sends no notification, whatever notify says; only the person's selection
    // (zelbench::Select) notifies.
    HRESULT SetSelect(int index, int notify);
    void ClearSelect();

    // The select notification of this kind of list.
    virtual ZELNotification* SelectNotification() = 0;

protected:
    ZELDlgLineList(ZELDialog* parent, const ZELString& name, unsigned long style);
    // Replaces the selection by the lines given (ascending, existing ones), without notification.
    void SelectLines(std::vector<int> indices);
    // Called after lines were added to a list that had none.
    virtual void OnFirstLines() {}

private:
    std::vector<ZELUnicodeString> lines_;
    std::vector<int> selection_; // ascending
};
