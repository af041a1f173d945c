#pragma once
// The globals every world starts with: print, the host object, and what later units bind into it.
#include <duktape.h>

namespace ES {
class World;
}

namespace ES::kernel {

struct WorldState;

// Called with the world's host object on top of the stack, under a catchpoint; adds the unit's bindings.
using BindingInstaller = void (*)(duk_context* ctx, World& world);

void AddBindingInstaller(BindingInstaller installer);

// print, host (with host.args = []) and the throw hook that notes where a script threw.
void InstallGlobals(duk_context* ctx);
// Every registered installer, in registration order; one that throws is reported as a diagnostic.
void RunBindingInstallers(WorldState& state);

} // namespace ES::kernel
