#pragma once
// Telling a live widget from a destroyed one. Holders of plain widget pointers outside the dialog tree (the
// script bindings, the interactive dialog) keep the serial number beside the pointer and ask again before
// each use: a destroyed widget, or a new one at the same address, no longer answers the kept number.
#include "ZELTypes.h"

class ZELDialog;

namespace zelbench {

// The widget's serial number, given at its creation and unique for the run; 0 for a widget that does not
// exist (any more). The pointer is only compared, never followed, so a dangling one is fine.
ZEL_EXPORT unsigned long WidgetSerial(const ZELDialog* widget);
// Whether the widget kept with that serial number still exists: a serial of 0 names none.
ZEL_EXPORT bool Alive(const ZELDialog* widget, unsigned long serial);

} // namespace zelbench
