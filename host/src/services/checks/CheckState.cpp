#include "CheckState.h"

std::vector<zelbench::Check>& TheChecks() {
    static std::vector<zelbench::Check> checks;
    return checks;
}
