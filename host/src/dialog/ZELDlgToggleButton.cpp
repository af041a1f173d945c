/*
 * Keeps a checked or unchecked state and ignores other values without notifying.
 */
#include "ZELDlgToggleButton.h"

ZELDlgToggleButton::ZELDlgToggleButton(ZELDialog* parent, const ZELString& name, unsigned long style)
    : ZELDialog(parent, name, style) {}

ZELDlgToggleButton::~ZELDlgToggleButton() = default;

void ZELDlgToggleButton::SetState(unsigned long state, int notify) {
    if (state != ZELDlgChecked && state != ZELDlgUnchecked) return;
    state_ = state;
    // The hook runs before the notification, so receivers find the other radio buttons already
    // unchecked.
    if (state == ZELDlgChecked) OnChecked();
    if (notify) SendNotification(ModifyNotification());
}
