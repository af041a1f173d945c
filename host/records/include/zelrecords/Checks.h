#pragma once
// The record of a failed check that the host's check reporter received, shared by the host and its bench.
#include <string>

namespace zelrecords {

struct Check {
    std::string variable;
    std::string where; // "file:line"
};

} // namespace zelrecords
