#pragma once
// The script "host" object of zelhost run: every member, and the classes of the handles they give out, each
// with its documentation, from which the scripting reference is made.
#include "zelscript/Binding.h"

#include <span>

namespace ES {
class World;
}

namespace zelhost {

class BindingState;

// Everything a script reaches, documented: the kernel's globals (print, host), the member of host that the
// kernel adds (args), and the table that InstallHostObject installs. The kernel's entries have no functions.
struct ScriptInterface {
    std::span<const zelscript::Member> globals;
    std::span<const zelscript::Member> kernelHost;
    zelscript::HostObject table;
};
const ScriptInterface& TheScriptInterface();

// Installs the host object in world; the state its bindings keep there, which lives as long as the world.
// Throws std::runtime_error saying what failed (a member listed twice fails here, at start-up).
BindingState& InstallHostObject(ES::World& world);

} // namespace zelhost
