#pragma once
// What the object modeler keeps besides its dictionary: the module objects that loads constructed and
// that no one has read yet, and how many of its objects are alive.
#include <string>

namespace standin::om {

// Runs the registration entries of every module constructed since the last read, in construction and
// table order, recording them as registered by plugin.
void ReadConstructedModules(const std::string& plugin);

int LiveObjectCount();

} // namespace standin::om
