#pragma once
// The bench of the trace service: the lines written through ZELHXNNavUtilitiesTrace, in order.
#include "ZELTypes.h"

#include <string>
#include <vector>

namespace zelbench {

ZEL_EXPORT const std::vector<std::string>& Traces();
ZEL_EXPORT void ClearTraces();

} // namespace zelbench
