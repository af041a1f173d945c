#pragma once
// The bench of the host's check reporter: the failed checks reported so far, in order.
#include "ZELTypes.h"
#include "zelrecords/Checks.h"

#include <vector>

namespace zelbench {

using zelrecords::Check;

ZEL_EXPORT const std::vector<Check>& Checks();
ZEL_EXPORT void ClearChecks();

} // namespace zelbench
