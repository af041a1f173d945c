// The record through which the host's script kernel finds the library's script functions.
#include "BelvastPreferences.h"

#include "ESModuleDescriptor.h"

extern "C" {

extern const ES::ModuleDescriptor ZELHXNNavWintop_module;
// The name is stored with its terminating zero; the kernel reads its 15 characters and no further.
const ES::ModuleDescriptor ZELHXNNavWintop_module = {ES::kModuleDescriptorFormat, InitBelvastPreferences,
                                                     "ZELHXNNavWintop", 0};

const ES::ModuleDescriptor* ZELHXNNavWintop_get() {
    return &ZELHXNNavWintop_module;
}

} // extern "C"
