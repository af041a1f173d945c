#pragma once
// The lines the trace service wrote, in order; the bench (zelbench/Trace.h) reads and clears them.
#include <string>
#include <vector>

std::vector<std::string>& TheTraceLines();
