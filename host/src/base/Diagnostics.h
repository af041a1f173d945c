#pragma once
// The one list of what went wrong inside the host and what it did instead (zelrecords/Diagnostic.h), in the
// order it happened, and who is told of each as it comes. The host never prints: its bench lets tests read
// the list and lets zelhost print each diagnostic.
#include "zelrecords/Diagnostic.h"

#include <string_view>
#include <vector>

namespace standin::base {

struct DiagnosticLog {
    std::vector<zelrecords::Diagnostic> entries;
    zelrecords::DiagnosticHandler handler;
};

DiagnosticLog& TheDiagnosticLog();

// Records the diagnostic and tells the handler. Never throws, so that it may report from anywhere; a
// diagnostic that cannot be recorded is lost.
void Report(std::string_view file, int line, std::string_view message) noexcept;

} // namespace standin::base
