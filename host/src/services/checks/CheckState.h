#pragma once
// The failed checks reported, in order; the bench (zelbench/Checks.h) reads and clears them.
#include "zelbench/Checks.h"

std::vector<zelbench::Check>& TheChecks();
