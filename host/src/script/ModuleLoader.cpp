/*
 * Finds a library's descriptor through its exported getter, checks it step by step and lets it
 * initialise the world. Each failed check writes its reason to error and returns before the next
 * one, so initialise runs only after all have passed.
 */
#include "ModuleLoader.h"

#include "ESModuleDescriptor.h"

#include <dlfcn.h>

#include <cstring>

namespace ES::kernel {

bool InitialiseModule(World& world, void* handle, const std::string& moduleName, std::string& error) {
    const std::string getterName = moduleName + "_get";
    // A null handle must not reach dlsym: on Linux it equals RTLD_DEFAULT and would search the
    // whole process.
    void* const symbol = handle ? dlsym(handle, getterName.c_str()) : nullptr;
    if (!symbol) {
        error = "the library exports no " + getterName;
        return false;
    }
    const auto getter = reinterpret_cast<ModuleDescriptorGetter>(symbol);
    const ModuleDescriptor* const descriptor = getter();
    if (!descriptor) {
        error = getterName + " gave no descriptor";
        return false;
    }
    // Compared before any other field is read, since the meaning of the rest depends on the
    // format.
    if (descriptor->format != kModuleDescriptorFormat) {
        error = "the descriptor of " + moduleName + " has format " + std::to_string(descriptor->format) +
                ", expected " + std::to_string(kModuleDescriptorFormat);
        return false;
    }
    // Exactly the expected characters are read: a library need not end its name with a zero.
    if (!descriptor->name || std::strncmp(descriptor->name, moduleName.c_str(), moduleName.size()) != 0) {
        error = "the descriptor returned by " + getterName + " names another module";
        return false;
    }
    if (!descriptor->initialise) {
        error = "the descriptor of " + moduleName + " has no initialise function";
        return false;
    }
    if (!descriptor->initialise(&world)) {
        error = "the initialise function of " + moduleName + " failed";
        return false;
    }
    return true;
}

} // namespace ES::kernel
