#pragma once
// zelhost serve: the options dialog in a browser.
#include "Command.h"

namespace zelhost {

int Serve(const Options& options, const Arguments& arguments);

} // namespace zelhost
