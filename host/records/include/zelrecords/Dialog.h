#pragma once
// The dialog toolkit's records that the host and its bench share: the modal boxes shown and the handler that
// shows them to a person.
#include <functional>
#include <string>

namespace zelrecords {

// A modal box shown by DisplayBlocked.
struct Box {
    std::string name;
    unsigned long style = 0;
    std::string parent; // the owner's name, empty without one
    std::string title;
    std::string text;
};

// Called while the box is shown; the box closes when it returns.
using BoxHandler = std::function<void(const Box&)>;

} // namespace zelrecords
