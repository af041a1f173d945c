/*
 * Keeps the trace lines in one list, built on first use.
 */
#include "TraceState.h"

namespace standin::services {

std::vector<std::string>& TheTraceLines() {
    static std::vector<std::string> lines;
    return lines;
}

} // namespace standin::services
