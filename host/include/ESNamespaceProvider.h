#pragma once
// The kernel object that hands out namespaces; a world has one.
#include "ESNamespace.h"

namespace ES {

class ZEL_EXPORT NamespaceProvider {
public:
    explicit NamespaceProvider(World& world) : world_(world) {}
    virtual ~NamespaceProvider() = default;
    NamespaceProvider(const NamespaceProvider&) = delete;
    NamespaceProvider& operator=(const NamespaceProvider&) = delete;

    // A new, empty namespace of the world.
    virtual Namespace NewNamespace();

private:
    World& world_;
};

} // namespace ES
