#pragma once
// The globals every world starts with: print, the host object (its bindings come later, see HostBindings.h).
#include <duktape.h>

namespace ES::kernel {

// print, host (with host.args = []) and the throw hook that notes where a script threw.
void InstallGlobals(duk_context* ctx);

} // namespace ES::kernel
