#pragma once
// The record through which a library offers itself to the script kernel. The library exports a function
// "<name>_get" returning its record; the kernel checks format and name before it calls initialise.
#include "ZELTypes.h"

#include <cstdint>

namespace ES {

class World;

struct ModuleDescriptor {
    std::int64_t format; // 1
    bool (*initialise)(World* world);
    const char* name; // the module name; the kernel reads exactly as many characters as it expects
    std::int64_t reserved;
};

constexpr std::int64_t kModuleDescriptorFormat = 1;

using ModuleDescriptorGetter = const ModuleDescriptor* (*)();

} // namespace ES
