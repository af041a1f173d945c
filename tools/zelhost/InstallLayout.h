#pragma once
// Where zelhost finds what it ships with: in the build, the plug-in beside it and the resources where the
// sources keep them; installed, the plug-in in ../lib/zelhost and the resources in ../share/zelhost,
// relative to the program itself, so that an installed tree works wherever it lands.
#include <string>

namespace zelhost {

// The plug-in's default path.
std::string DefaultLibraryPath();
// The schema of the settings keys: installed beside the resources, else where the sources keep it.
std::string SchemaPath();
// When zelhost runs installed, its shipped resources are the installed ones.
void UseInstalledResources();

} // namespace zelhost
