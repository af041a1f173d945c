#pragma once
// Where zelhost finds what it ships with: in the build, the plug-in and the line-editing module beside it and
// the resources and the script-driven page where the sources keep them; installed, those two in
// ../lib/zelhost, the resources in
// ../share/zelhost and the page in ../share/zelhost/examples, relative to the program itself, so that an
// installed tree works wherever it lands.
#include "Command.h"

#include <string>
#include <vector>

namespace zelhost {

// The plug-in's default path.
std::string DefaultLibraryPath();
// The line-editing module (LineEditor.h).
std::string LineEditingModulePath();
// The schema of the settings keys: installed beside the resources, else where the sources keep it.
std::string SchemaPath();
// When zelhost runs installed, its shipped resources are the installed ones.
void UseInstalledResources();
// The script-driven preference page that the options dialog shows.
std::string ScriptPagePath();
// The script-driven pages that the dialogs show: the shipped one, then each that --page names, in order.
std::vector<std::string> ScriptPagePaths(const Arguments& arguments);

} // namespace zelhost
