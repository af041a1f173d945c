#pragma once
// What the rest of the host reaches of a world's state, without the engine's headers, which only the
// kernel's units include.
#include "ESFunctionPtr.h"

#include <functional>
#include <string>
#include <vector>

namespace ES {
class World;
}

namespace ES::kernel {

struct WorldState;

struct Declaration {
    std::string returnType;
    std::string name;
    std::string parameterTypes;
    FunctionPtr::StringFromArray function = nullptr;
    bool accepted = false;
    bool committed = false;
};

WorldState& StateOf(World& world);
// Where the world's print() writes its lines.
void SetPrint(WorldState& state, std::function<void(const std::string& line)> print);
// The native functions declared in the world, in order, and how many of them committed.
const std::vector<Declaration>& Declarations(const WorldState& state);
int Commits(const WorldState& state);

} // namespace ES::kernel
