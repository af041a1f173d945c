#include "zelbench/Checks.h"

#include "services/checks/CheckState.h"

namespace zelbench {

const std::vector<Check>& Checks() {
    return TheChecks();
}

void ClearChecks() {
    TheChecks().clear();
}

} // namespace zelbench
