/*
 * A toggle button whose checking unchecks the other radio buttons under the same parent.
 */
#include "ZELDlgRadioButton.h"

ZELDlgRadioButton::ZELDlgRadioButton(ZELDialog* parent, const ZELString& name, unsigned long style)
    : ZELDlgToggleButton(parent, name, style) {}

ZELDlgRadioButton::~ZELDlgRadioButton() = default;

void ZELDlgRadioButton::OnChecked() {
    ZELDialog* parent = GetDialogParent();
    if (!parent) return;
    for (int i = 0; i < parent->GetChildCount(); ++i)
        if (auto* other = dynamic_cast<ZELDlgRadioButton*>(parent->GetChild(i)); other && other != this)
            other->SetState(ZELDlgUnchecked, 0);
}
