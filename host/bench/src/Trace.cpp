#include "zelbench/Trace.h"

#include "services/TraceState.h"

namespace zelbench {

const std::vector<std::string>& Traces() {
    return TheTraceLines();
}

void ClearTraces() {
    TheTraceLines().clear();
}

} // namespace zelbench
