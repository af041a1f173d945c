#pragma once
// zelhost run: a script in the host's script kernel.
#include "Command.h"

namespace zelhost {

int Run(const Options& options, const Arguments& arguments);

} // namespace zelhost
