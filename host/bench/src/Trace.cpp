/*
 * Lets a bench read the shared trace lines through a reference to the live list, which ClearTraces
 * empties.
 */
#include "zelbench/Trace.h"

#include "services/TraceState.h"

namespace zelbench {

const std::vector<std::string>& Traces() {
    return standin::services::TheTraceLines();
}

void ClearTraces() {
    standin::services::TheTraceLines().clear();
}

} // namespace zelbench
