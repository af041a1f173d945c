#pragma once
// Widgets made where the toolkit may refuse an allocation: a page leaves out what cannot be made, with the
// steps that place or use it, instead of letting std::bad_alloc out of the host's call.
#include <new>
#include <utility>

// False, and the reference null, when the toolkit refused the widget.
template <class Widget, class... Arguments> bool Made(Widget*& widget, Arguments&&... arguments) {
    widget = new (std::nothrow) Widget(std::forward<Arguments>(arguments)...);
    return widget != nullptr;
}
