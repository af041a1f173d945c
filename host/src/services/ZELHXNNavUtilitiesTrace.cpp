/*
 * Appends one line per trace call to the shared list, with an arrow that tells entry from exit.
 */
#include "ZELHXNNavUtilitiesTrace.h"

#include "TraceState.h"

#include <string>

namespace {

void Write(const char* arrow, const char* className, const char* operationName) {
    std::string line = arrow;
    line += className ? className : "";
    // Null marks the text-only form, which gets no separator.
    if (operationName) {
        line += "::";
        line += operationName;
    }
    standin::services::TheTraceLines().push_back(std::move(line));
}

} // namespace

void ZELHXNNavUtilitiesTrace::WifTraceIN(const char* text) {
    Write("--> ", text, nullptr);
}
void ZELHXNNavUtilitiesTrace::WifTraceOUT(const char* text) {
    Write("<-- ", text, nullptr);
}

void ZELHXNNavUtilitiesTrace::WifTraceIN(const char* className, const char* operationName) {
    // An empty text in place of null keeps the separator: class "A" without an operation gives
    // "--> A::".
    Write("--> ", className, operationName ? operationName : "");
}

void ZELHXNNavUtilitiesTrace::WifTraceOUT(const char* className, const char* operationName) {
    Write("<-- ", className, operationName ? operationName : "");
}
