#pragma once
// The bench of the host's check reporter: the failed checks reported so far, in order.
#include "ZELTypes.h"

#include <string>
#include <vector>

namespace zelbench {

struct Check {
    std::string variable;
    std::string where; // "file:line"
};

ZEL_EXPORT const std::vector<Check>& Checks();
ZEL_EXPORT void ClearChecks();

} // namespace zelbench
