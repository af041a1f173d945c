#pragma once
// The whole host back to where a program that uses the bench starts: a test, a benchmark, a fuzz input.
#include "ZELTypes.h"

namespace zelbench {

// Every part of the host back to its defaults: no windows, boxes, box handler or resource directory
// override, the application frame available, no widget allocation failure armed; no component instances,
// dump mode 0, no close requests; the default services, session, feature switches and metadata, no save
// option active, no call of the debug hook and no check reported; no styled-control class asked for and no
// property change announced; no repository held in memory, no removal and no write received; no traces, no
// diagnostics. Loaded libraries and the store files in use stay.
ZEL_EXPORT void ResetHost();

} // namespace zelbench
