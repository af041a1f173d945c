#include "zelbench/ScriptBinding.h"

#include "script/HostBindings.h"
#include "script/WorldAccess.h"

#include "ESWorld.h"

namespace zelbench {

void InstallHostObject(ES::World& world, const zelscript::HostObject& table,
                       std::unique_ptr<zelscript::WorldData> data) {
    ES::kernel::InstallHostObject(ES::kernel::StateOf(world), table, std::move(data));
}

} // namespace zelbench
