#pragma once
// The one state of the save services: the active options and the debug hook's calls. Only the services
// and the bench (zelbench/Save.h) reach it.
#include "zelrecords/Save.h"

namespace standin::services {

zelrecords::SaveState& TheSaveState();

} // namespace standin::services
