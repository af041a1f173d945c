#pragma once
// The lines the trace service wrote, in order; the bench (zelbench/Trace.h) reads and clears them.
#include <string>
#include <vector>

namespace standin::services {

std::vector<std::string>& TheTraceLines();

} // namespace standin::services
