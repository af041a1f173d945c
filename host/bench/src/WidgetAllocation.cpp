#include "zelbench/WidgetAllocation.h"

#include "dialog/WidgetAllocation.h"

namespace zelbench {

long WidgetAllocations() {
    return zeldlg::TheWidgetAllocationState().made;
}

void FailWidgetAllocationAfter(long succeeding) {
    zeldlg::WidgetAllocationState& state = zeldlg::TheWidgetAllocationState();
    state.failAt = succeeding < 0 ? -1 : state.made + succeeding;
}

} // namespace zelbench
