#pragma once
// Running a program in a world, with the report of an uncaught error.
#include <string>
#include <string_view>

namespace ES::kernel {

struct WorldState;

struct RunOutcome {
    bool ok = false;
    std::string value;    // the completion value as String() gives it (UTF-8)
    std::string error;    // "FILE:LINE: message" of an uncaught error
    bool stopped = false; // the time limit or a stop ended it (ExecutionLimit.h)
};

RunOutcome Run(WorldState& state, std::string_view source, const std::string& fileName);

} // namespace ES::kernel
