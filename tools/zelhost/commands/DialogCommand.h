#pragma once
// zelhost dialog: the interactive options dialog, and the commands that it reads a line at a time, as its
// help lists them.
#include "Command.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zelhost {

class OptionsDialog;

int RunDialog(const Options& options, const Arguments& arguments);

// Opens the options dialog of the library and of the script-driven pages that the arguments name, tells on
// standard error, after who, each such page that got no tab, and returns what run returns of the dialog: a
// failure instead when the library offers no settings page. The object modeler is reset once the dialog is
// gone, as at the end of the host.
int WithOptionsDialog(const std::string& who, const Options& options, const Arguments& arguments,
                      const std::function<int(OptionsDialog&)>& run);

// How the dialog's commands name a widget.
extern const char* const kWidgetNote;
// The dialog's commands with their operands, and what each does.
std::vector<std::pair<std::string, std::string>> DialogCommandRows();

} // namespace zelhost
