#pragma once
// The toolkit's count of widget allocations and the one failure a test may arm; the bench
// (zelbench/WidgetAllocation.h) reads and arms them.
namespace standin::dialog {

struct WidgetAllocationState {
    long made = 0;    // allocations that succeeded
    long failAt = -1; // the value of made at which the next allocation fails; -1: none armed
};

WidgetAllocationState& TheWidgetAllocationState();

} // namespace standin::dialog
