#include "zelbench/WidgetIdentity.h"

#include "dialog/DialogToolkit.h"

namespace zelbench {

unsigned long WidgetSerial(const ZELDialog* widget) {
    return standin::dialog::DialogToolkit::Get().SerialOf(widget);
}

} // namespace zelbench
