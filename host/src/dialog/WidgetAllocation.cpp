/*
 * Counts widget allocations and makes one chosen allocation fail. The throwing form of new goes
 * through the nothrow form, which reads and updates the shared state, so both see the same count
 * and the same armed failure.
 */
#include "ZELDialog.h"

#include "dialog/WidgetAllocation.h"

namespace standin::dialog {

WidgetAllocationState& TheWidgetAllocationState() {
    static WidgetAllocationState state;
    return state;
}

} // namespace standin::dialog

void* ZELDialog::operator new(std::size_t size, const std::nothrow_t&) noexcept {
    standin::dialog::WidgetAllocationState& state = standin::dialog::TheWidgetAllocationState();
    // With failAt at 3, the allocation tried after three successes fails. Disarming here lets the
    // next try succeed, and made stays 3 because a failure is not counted.
    if (state.made == state.failAt) {
        state.failAt = -1;
        return nullptr;
    }
    void* widget = ::operator new(size, std::nothrow);
    if (widget) ++state.made;
    return widget;
}

void* ZELDialog::operator new(std::size_t size) {
    if (void* widget = operator new(size, std::nothrow)) return widget;
    throw std::bad_alloc();
}

void ZELDialog::operator delete(void* widget) noexcept {
    ::operator delete(widget);
}

void ZELDialog::operator delete(void* widget, const std::nothrow_t&) noexcept {
    ::operator delete(widget);
}
