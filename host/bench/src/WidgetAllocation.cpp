/*
 * Reports how many widget allocations were made and sets the point at which one is to fail.
 */
#include "zelbench/WidgetAllocation.h"

#include "dialog/WidgetAllocation.h"

namespace zelbench {

long WidgetAllocations() {
    return standin::dialog::TheWidgetAllocationState().made;
}

void FailWidgetAllocationAfter(long succeeding) {
    standin::dialog::WidgetAllocationState& state = standin::dialog::TheWidgetAllocationState();
    // The argument counts from now, while failAt counts from the start: with 10 made and 3 to
    // succeed, failAt becomes 13. Every negative argument is stored as -1.
    state.failAt = succeeding < 0 ? -1 : state.made + succeeding;
}

} // namespace zelbench
