/*
 * Exposes the shared diagnostic log: entries and handler sit side by side, so clearing the entries
 * leaves an installed handler in place.
 */
#include "zelbench/Diagnostics.h"

#include "base/Diagnostics.h"

#include <utility>

namespace zelbench {

using standin::base::TheDiagnosticLog;

const std::vector<Diagnostic>& Diagnostics() {
    return TheDiagnosticLog().entries;
}

void ClearDiagnostics() {
    TheDiagnosticLog().entries.clear();
}

void SetDiagnosticHandler(DiagnosticHandler handler) {
    TheDiagnosticLog().handler = std::move(handler);
}

} // namespace zelbench
