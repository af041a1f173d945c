#pragma once
// A window: a top-level widget of its own, even when created under an owner that destroys it.
#include "ZELDialog.h"

class ZEL_EXPORT ZELDlgWindow : public ZELDialog {
public:
    ZELDlgWindow(ZELDialog* owner, const ZELString& name, unsigned long style);
    ~ZELDlgWindow() override;

    // Sent when the person closes the window with its close box.
    ZELNotification* GetWindCloseNotification() { return &windowClose_; }

private:
    ZELNotification windowClose_{"WindowClose"};
};
