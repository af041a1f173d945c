#pragma once
// zelhost help [COMMAND] [--man]: the whole program's help, a command's, or the manual page.
#include "Command.h"

namespace zelhost {

int Help(const Options& options, const Arguments& arguments);

} // namespace zelhost
