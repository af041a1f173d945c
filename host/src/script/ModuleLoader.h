#pragma once
// Offering a loaded library's script functions to a world, through the library's descriptor record.
#include <string>

namespace ES {
class World;
}

namespace ES::kernel {

// Looks up "<moduleName>_get" in the library behind handle (a dlopen handle), checks the record's format and
// name, and calls its initialise with world. False, with the reason in error, when any of that fails.
bool InitialiseModule(World& world, void* handle, const std::string& moduleName, std::string& error);

} // namespace ES::kernel
