/*
 * Builds a laid widget under its own type and adds no behaviour here.
 */
#include "ZELDlgFrame.h"

ZELDlgFrame::ZELDlgFrame(ZELDialog* parent, const ZELString& name, unsigned long style)
    : ZELDialog(parent, name, style) {}

ZELDlgFrame::~ZELDlgFrame() = default;
