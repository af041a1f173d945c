/*
 * A two-state button that supplies the notification SetState sends; unlike a radio button,
 * checking it leaves its parent's other buttons as they are.
 */
#pragma once
#include "ZELDlgToggleButton.h"

class ZEL_EXPORT ZELDlgCheckButton : public ZELDlgToggleButton {
public:
    ZELDlgCheckButton(ZELDialog* parent, const ZELString& name, unsigned long style);
    ~ZELDlgCheckButton() override;

    ZELNotification* GetChkBtnModifyNotification() { return &modify_; }

protected:
    ZELNotification* ModifyNotification() override { return &modify_; }

private:
    ZELNotification modify_{"CheckButtonModify"};
};
