#pragma once
// A widget tree as the browser draws it: every widget with its kind, the toolkit class it behaves as,
// its texts, state, sensitivity, visibility and grid place, and its children in creation order.
#include <nlohmann/json.hpp>

class ZELDialog;

namespace zelhost::serve {

// The widget and its descendants. "id" is the widget's serial number, by which an action names it.
nlohmann::json WidgetTree(const ZELDialog& widget);

} // namespace zelhost::serve
