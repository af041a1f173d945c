/*
 * Builds a laid widget under its own type; no behaviour is added here.
 */
#include "ZELDlgPushButton.h"

ZELDlgPushButton::ZELDlgPushButton(ZELDialog* parent, const ZELString& name, unsigned long style)
    : ZELDialog(parent, name, style) {}

ZELDlgPushButton::~ZELDlgPushButton() = default;
