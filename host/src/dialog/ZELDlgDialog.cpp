/*
 * A window that starts hidden and stays so until it is shown.
 */
#include "ZELDlgDialog.h"

ZELDlgDialog::ZELDlgDialog(ZELDialog* owner, const ZELString& name, unsigned long style)
    : ZELDlgWindow(owner, name, style) {
    SetVisibility(ZELDlgHide);
}

ZELDlgDialog::~ZELDlgDialog() = default;
