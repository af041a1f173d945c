#pragma once
// The styled-UI toolkit's records that the host and its bench share: what a control told the toolkit about
// its published properties.
#include <string>

namespace zelrecords {

// A control announced a change of one of its properties (ZELSYPIntrospectableAdapter).
struct PropertyChange {
    std::string className;
    std::string property;
    int reread = 0; // non-zero: the toolkit read the property again
};

} // namespace zelrecords
