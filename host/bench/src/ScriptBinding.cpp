#include "zelbench/ScriptBinding.h"

#include "script/HostBindings.h"

#include "ESWorld.h"

namespace zelbench {

void InstallHostObject(ES::World& world, const zelscript::HostObject& table,
                       std::unique_ptr<zelscript::WorldData> data) {
    ES::kernel::InstallHostObject(world.State(), table, std::move(data));
}

} // namespace zelbench
