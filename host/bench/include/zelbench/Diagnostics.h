#pragma once
// What went wrong inside the host and what it did instead: a line of a catalog or resource file skipped, a
// store that failed an operation (which then answered a failure), a script binding left out. The host prints
// none of them; tests read them here and zelhost prints each one as it comes.
#include "ZELTypes.h"
#include "zelrecords/Diagnostic.h"

#include <vector>

namespace zelbench {

using zelrecords::Diagnostic;
using zelrecords::DiagnosticHandler;

// Every diagnostic since the start or the last ClearDiagnostics, in order.
ZEL_EXPORT const std::vector<Diagnostic>& Diagnostics();
ZEL_EXPORT void ClearDiagnostics();
// Called with each diagnostic as the host records it; an empty function removes the handler.
ZEL_EXPORT void SetDiagnosticHandler(DiagnosticHandler handler);

} // namespace zelbench
