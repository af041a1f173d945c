#pragma once
// What a refusal of a person's action says in the words of the page the person sees: the widget by the
// text shown beside it, numbers as a person writes them, and which fractions a spinner can show.
#include "ZELDialog.h"

#include <optional>
#include <string>

namespace zelbench {

// The widget as the page shows it: its title without a closing colon; an untitled one by what it is, in the
// nearest titled widget that holds it ("the list in "Columns"").
std::string ShownName(const ZELDialog* widget);
// A number in its shortest form, without trailing zeros: "10000", "12.7".
std::string NumberText(double value);
std::string NumberText(float value);
// How many decimals a spinner's format shows when it is a fixed-point conversion ("%4.0f": 0, "%f": 6);
// none for another format, which shows any value as it is.
std::optional<int> ShownDecimals(const std::string& format);

} // namespace zelbench
