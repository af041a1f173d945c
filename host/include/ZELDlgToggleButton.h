#pragma once
// What check and radio buttons share: a state, ZELDlgChecked or ZELDlgUnchecked (the initial one).
#include "ZELDialog.h"

class ZEL_EXPORT ZELDlgToggleButton : public ZELDialog {
public:
    ~ZELDlgToggleButton() override;

    // Other values than ZELDlgChecked and ZELDlgUnchecked are ignored. With notify non-zero the button's
    // modify notification is sent; with 0 nothing is sent.
    void SetState(unsigned long state, int notify);
    unsigned long GetState() const { return state_; }

protected:
    ZELDlgToggleButton(ZELDialog* parent, const ZELString& name, unsigned long style);
    virtual ZELNotification* ModifyNotification() = 0;
    // Called after the state became ZELDlgChecked.
    virtual void OnChecked() {}

private:
    unsigned long state_ = ZELDlgUnchecked;
};
