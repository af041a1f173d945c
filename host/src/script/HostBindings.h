#pragma once
// Installing the bindings' members into a world's "host" object, and the calls of those members.
#include "zelscript/Binding.h"

#include <memory>

namespace ES::kernel {

struct WorldState;

// Checks the whole table, then defines its members on "host" and its classes of handles; data becomes the
// state that every call of the world sees. Throws std::runtime_error naming what is wrong (a name listed
// twice or already taken, a member without the functions of its kind, a second state) or what the heap
// refused; nothing is defined when the table is wrong.
void InstallHostObject(WorldState& state, const zelscript::HostObject& table,
                       std::unique_ptr<zelscript::WorldData> data);

// host[name] = value, replacing what was there. Throws std::runtime_error when the heap refuses.
void SetHostValue(WorldState& state, const char* name, const zelscript::Value& value);

} // namespace ES::kernel
