#include "TraceState.h"

std::vector<std::string>& TheTraceLines() {
    static std::vector<std::string> lines;
    return lines;
}
