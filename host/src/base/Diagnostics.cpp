#include "base/Diagnostics.h"

namespace standin::base {

DiagnosticLog& TheDiagnosticLog() {
    // Never destroyed: reports may come from the teardown of other statics.
    static DiagnosticLog* log = new DiagnosticLog;
    return *log;
}

void Report(std::string_view file, int line, std::string_view message) noexcept {
    DiagnosticLog& log = TheDiagnosticLog();
    try {
        const zelrecords::Diagnostic diagnostic{std::string(file), line, std::string(message)};
        log.entries.push_back(diagnostic);
        // A handler that reports in turn works on a copy of itself.
        if (zelrecords::DiagnosticHandler handler = log.handler) handler(diagnostic);
    } catch (...) {
        // Nothing more can be said.
    }
}

} // namespace standin::base
