/*
 * Creates a world's kernel state and namespace provider, each given the world itself and owned by
 * it.
 */
#include "WorldState.h"

#include "ESNamespaceProvider.h"
#include "ESWorld.h"

namespace ES {

World::World()
    : state_(std::make_unique<kernel::WorldState>(*this)),
      provider_(std::make_unique<NamespaceProvider>(*this)) {}

World::~World() = default;

NamespaceProvider* World::GetNamespaceProvider() {
    return provider_.get();
}

} // namespace ES
