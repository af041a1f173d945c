#pragma once
// One instance of the host's ECMAScript kernel: a script heap with the host's globals, into which libraries
// declare their native functions.
#include "ZELTypes.h"

#include <memory>

namespace ES {

class NamespaceProvider;
namespace kernel {
struct WorldState;
}

class ZEL_EXPORT World {
public:
    World();
    virtual ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The object from which libraries obtain namespaces.
    virtual NamespaceProvider* GetNamespaceProvider();

private:
    // The kernel's own state, opaque here; the kernel reaches it through WorldState::Of(world).
    friend struct kernel::WorldState;
    std::unique_ptr<kernel::WorldState> state_;
    std::unique_ptr<NamespaceProvider> provider_;
};

} // namespace ES
