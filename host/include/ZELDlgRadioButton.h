#pragma once
// A radio button. The radio buttons that share a parent form a group: checking one (by code or by the
// person) unchecks the others of its parent, which send no notification for it.
#include "ZELDlgToggleButton.h"

class ZEL_EXPORT ZELDlgRadioButton : public ZELDlgToggleButton {
public:
    ZELDlgRadioButton(ZELDialog* parent, const ZELString& name, unsigned long style);
    ~ZELDlgRadioButton() override;

    ZELNotification* GetRadBtnModifyNotification() { return &modify_; }

protected:
    ZELNotification* ModifyNotification() override { return &modify_; }
    void OnChecked() override;

private:
    ZELNotification modify_{"RadioButtonModify"};
};
