/*
 * Builds a widget that its owner keeps among its windows, not its laid children.
 */
#include "ZELDlgWindow.h"

ZELDlgWindow::ZELDlgWindow(ZELDialog* owner, const ZELString& name, unsigned long style)
    : ZELDialog(owner, name, style, Placement::Window) {}

ZELDlgWindow::~ZELDlgWindow() = default;
