#pragma once
// zelhost dialog: the interactive options dialog, and the commands that it reads a line at a time, as its
// help lists them.
#include "Command.h"

#include <string>
#include <utility>
#include <vector>

namespace zelhost {

int RunDialog(const Options& options, const Arguments& arguments);

// How the dialog's commands name a widget.
extern const char* const kWidgetNote;
// The dialog's commands with their operands, and what each does.
std::vector<std::pair<std::string, std::string>> DialogCommandRows();

} // namespace zelhost
