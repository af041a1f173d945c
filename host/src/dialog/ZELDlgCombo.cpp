/*
 * A line list that selects its first line when an empty list receives lines.
 */
#include "ZELDlgCombo.h"

ZELDlgCombo::ZELDlgCombo(ZELDialog* parent, const ZELString& name, unsigned long style)
    : ZELDlgLineList(parent, name, style) {}

ZELDlgCombo::~ZELDlgCombo() = default;

void ZELDlgCombo::OnFirstLines() {
    if (GetSelectCount() == 0) SelectLines({0});
}
