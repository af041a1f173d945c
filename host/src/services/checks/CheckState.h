#pragma once
// The failed checks reported, in order. Only the check reporter and the bench (zelbench/Checks.h) reach them.
#include "zelrecords/Checks.h"

#include <vector>

namespace standin::services {

std::vector<zelrecords::Check>& TheChecks();

} // namespace standin::services
