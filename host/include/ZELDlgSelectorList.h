#pragma once
// A list of lines, any number of them selected; it selects nothing by itself.
#include "ZELDlgLineList.h"

class ZEL_EXPORT ZELDlgSelectorList : public ZELDlgLineList {
public:
    ZELDlgSelectorList(ZELDialog* parent, const ZELString& name, unsigned long style);
    ~ZELDlgSelectorList() override;

    using ZELDlgLineList::SetSelect;
    // Makes exactly the given lines selected (missing ones are skipped); without notification, as for one
    // line.
    void SetSelect(const int* indices, int count, int notify);
    // Selects exactly the lines whose text is one of the count texts.
    void SetSelect(const ZELUnicodeString* texts, int count, int notify);

    ZELNotification* GetListSelectNotification() { return &select_; }
    // Sent when the person double-clicks a line.
    ZELNotification* GetListActivateNotification() { return &activate_; }

protected:
    ZELNotification* SelectNotification() override { return &select_; }

private:
    ZELNotification select_{"ListSelect"};
    ZELNotification activate_{"ListActivate"};
};
