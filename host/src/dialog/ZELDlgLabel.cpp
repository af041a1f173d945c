/*
 * Builds a laid widget under its own type, with no behaviour added here.
 */
#include "ZELDlgLabel.h"

ZELDlgLabel::ZELDlgLabel(ZELDialog* parent, const ZELString& name, unsigned long style)
    : ZELDialog(parent, name, style) {}

ZELDlgLabel::~ZELDlgLabel() = default;
