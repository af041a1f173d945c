#include "zelbench/WidgetIdentity.h"

#include "dialog/DialogToolkit.h"

namespace zelbench {

unsigned long WidgetSerial(const ZELDialog* widget) {
    return standin::dialog::TheDialogToolkit().SerialOf(widget);
}

bool Alive(const ZELDialog* widget, unsigned long serial) {
    return serial != 0 && WidgetSerial(widget) == serial;
}

} // namespace zelbench
