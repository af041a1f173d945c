#pragma once
// The script "host" object of zelhost run: every member, and the classes of the handles they give out.

namespace ES {
class World;
}

namespace zelhost {

class BindingState;

// Installs the host object in world; the state its bindings keep there, which lives as long as the world.
// Throws std::runtime_error saying what failed (a member listed twice fails here, at start-up).
BindingState& InstallHostObject(ES::World& world);

} // namespace zelhost
