#pragma once
// The host object's bindings as zelhost and tests install them: a table of members and classes of handles
// (zelscript/Binding.h), each member a plain C++ function over values, installed explicitly in a world.
#include "zelscript/Binding.h"

#include <memory>

namespace ES {
class World;
}

namespace zelbench {

// Checks the whole table, then defines its members on the world's "host" object and its classes of
// handles; data, when given, is the state that every call in the world sees (Call::World), destroyed with
// the world. Throws std::runtime_error naming what is wrong, and defines nothing then: a name listed twice
// in one object or class, or one that the host object or the world's classes have already; a member
// without the functions of its kind; a second state for the world; or the heap's refusal.
ZEL_EXPORT void InstallHostObject(ES::World& world, const zelscript::HostObject& table,
                                  std::unique_ptr<zelscript::WorldData> data = nullptr);

} // namespace zelbench
