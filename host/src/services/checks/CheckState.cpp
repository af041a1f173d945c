/*
 * Keeps the failed checks in one list, built on first use.
 */
#include "CheckState.h"

namespace standin::services {

std::vector<zelrecords::Check>& TheChecks() {
    static std::vector<zelrecords::Check> checks;
    return checks;
}

} // namespace standin::services
