#pragma once
// zelhost info: what the library registered with the object modeler and with the script kernel.
#include "Command.h"

namespace zelhost {

int Info(const Options& options, const Arguments& arguments);

} // namespace zelhost
