#include "ZELOMModule.h"

#include "Dictionary.h"
#include "ObjectModelerState.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<ZELOMModule*>& UnreadModules() {
    // A local static exists by the first call, even when a module object is constructed during
    // static initialisation.
    static std::vector<ZELOMModule*> modules;
    return modules;
}

} // namespace

ZELOMModule::ZELOMModule(const ZELOMModuleInfo& info) : info_(info) {
    UnreadModules().push_back(this);
}

// Removes a module destroyed before it was read, so the list keeps no dangling pointer.
ZELOMModule::~ZELOMModule() {
    auto& modules = UnreadModules();
    modules.erase(std::remove(modules.begin(), modules.end(), this), modules.end());
}

namespace standin::om {

void ReadConstructedModules(const std::string& plugin) {
    Dictionary& dictionary = TheDictionary();
    dictionary.SetOrigin(plugin);
    // An entry may load another library; take the modules known now and leave later ones for their read.
    std::vector<ZELOMModule*> modules;
    modules.swap(UnreadModules());
    for (ZELOMModule* module : modules) {
        const ZELOMModuleInfo& info = module->GetInfo();
        if (!info.first || !info.last) continue;
        for (const ZELOMRegistrationEntry* slot = info.first; slot < info.last; ++slot)
            if (*slot) (*slot)();
    }
    dictionary.SetOrigin({});
}

} // namespace standin::om
