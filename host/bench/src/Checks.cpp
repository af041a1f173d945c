/*
 * Reads and clears the check services' own list in place, without a copy.
 */
#include "zelbench/Checks.h"

#include "services/checks/CheckState.h"

namespace zelbench {

using standin::services::TheChecks;

const std::vector<Check>& Checks() {
    return TheChecks();
}

void ClearChecks() {
    TheChecks().clear();
}

} // namespace zelbench
