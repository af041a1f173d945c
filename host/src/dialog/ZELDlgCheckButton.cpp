/*
 * Builds a toggle button under its own type; the base keeps the state.
 */
#include "ZELDlgCheckButton.h"

ZELDlgCheckButton::ZELDlgCheckButton(ZELDialog* parent, const ZELString& name, unsigned long style)
    : ZELDlgToggleButton(parent, name, style) {}

ZELDlgCheckButton::~ZELDlgCheckButton() = default;
