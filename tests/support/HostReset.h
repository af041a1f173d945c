#pragma once
// The host stand-in back to where a test starts.

namespace zeltest {

// Every part of the stand-in back to its defaults: no windows, boxes, box handler or resource directory
// override, the application frame available; no component instances, dump mode 0, no close requests; the
// default services, session, feature switches and metadata; no styled-control class asked for and no
// property change announced; no failed check reported. Loaded libraries, the store files in use and the
// repositories held in memory stay.
void ResetHost();

} // namespace zeltest
