#pragma once
// A combo: lines of which at most one is selected. A combo that gains its first lines while nothing is
// selected selects line 0 (without notification).
#include "ZELDlgLineList.h"

class ZEL_EXPORT ZELDlgCombo : public ZELDlgLineList {
public:
    ZELDlgCombo(ZELDialog* parent, const ZELString& name, unsigned long style);
    ~ZELDlgCombo() override;

    ZELNotification* GetComboSelectNotification() { return &select_; }

protected:
    ZELNotification* SelectNotification() override { return &select_; }
    void OnFirstLines() override;

private:
    ZELNotification select_{"ComboSelect"};
};
