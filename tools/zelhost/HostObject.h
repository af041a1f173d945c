#pragma once
// The script "host" object of zelhost run: every member, and the classes of the handles they give out.

namespace ES {
class World;
}

namespace zelhost {

// Installs the host object in world. Throws std::runtime_error saying what failed (a member listed twice
// fails here, at start-up).
void InstallHostObject(ES::World& world);

} // namespace zelhost
