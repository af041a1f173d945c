#pragma once
// Widgets as scripts see them: handles by serial number, their properties, and a person's actions on them
// through the dialog bench (the one action path that the interactive dialog uses too).
#include "BindingState.h"

namespace zelhost {

// The widget's script object, or null for a null widget.
script::Value WidgetValue(BindingState& state, ZELDialog* widget);
// The live widget behind a widget handle; an Error naming it once it has been destroyed.
ZELDialog* LiveWidget(const script::Call& call, const script::Handle& handle);

} // namespace zelhost
