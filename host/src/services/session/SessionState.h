#pragma once
// The one state of the PLM session services: what they answer and what they received. Only the services
// and the bench (zelbench/Session.h) reach it.
#include "zelrecords/Session.h"

namespace standin::services {

zelrecords::SessionState& TheSessionState();

} // namespace standin::services
