/*
 * Installs a host object table in the kernel state of one world and passes on ownership of the
 * data that belongs to it.
 */
#include "zelbench/ScriptBinding.h"

#include "script/HostBindings.h"
#include "script/WorldState.h"

#include "ESWorld.h"

namespace zelbench {

void InstallHostObject(ES::World& world, const zelscript::HostObject& table,
                       std::unique_ptr<zelscript::WorldData> data) {
    ES::kernel::InstallHostObject(ES::kernel::WorldState::Of(world), table, std::move(data));
}

} // namespace zelbench
