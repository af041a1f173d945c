#pragma once
// A dialog window with OK, Apply and Close buttons. It is created hidden; SetVisibility(ZELDlgShow) shows
// it. Its buttons only send their notifications: the dialog's users decide what they do, hiding included.
#include "ZELDlgWindow.h"

class ZEL_EXPORT ZELDlgDialog : public ZELDlgWindow {
public:
    ZELDlgDialog(ZELDialog* owner, const ZELString& name, unsigned long style);
    ~ZELDlgDialog() override;

    ZELNotification* GetDiaOKNotification() { return &ok_; }
    ZELNotification* GetDiaApplyNotification() { return &apply_; }
    ZELNotification* GetDiaCloseNotification() { return &close_; }

private:
    ZELNotification ok_{"DialogOK"};
    ZELNotification apply_{"DialogApply"};
    ZELNotification close_{"DialogClose"};
};
