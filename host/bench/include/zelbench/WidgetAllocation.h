#pragma once
// Widget allocations as tests see them: how many there were, and one failure armed on purpose, so that a
// test can show what a page does when a widget cannot be made.
#include "ZELTypes.h"

namespace zelbench {

// Widget allocations that succeeded so far in this process.
ZEL_EXPORT long WidgetAllocations();
// Lets the next succeeding allocations pass and fails the one after them, once: a nothrow new of a widget
// yields null, a plain new throws std::bad_alloc. A negative count disarms a failure not yet met.
ZEL_EXPORT void FailWidgetAllocationAfter(long succeeding);

} // namespace zelbench
