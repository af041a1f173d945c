/*
 * A button without a checked state; its activate notification is a member, so the pointer handed
 * out dies with the button.
 */
#pragma once
#include "ZELDialog.h"

class ZEL_EXPORT ZELDlgPushButton : public ZELDialog {
public:
    ZELDlgPushButton(ZELDialog* parent, const ZELString& name, unsigned long style);
    ~ZELDlgPushButton() override;

    ZELNotification* GetPushBActivateNotification() { return &activate_; }

private:
    ZELNotification activate_{"PushButtonActivate"};
};
