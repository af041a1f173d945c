#pragma once
// Running a program in a world, with the report of an uncaught error.
#include <duktape.h>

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

// The kernel's strings and host UTF-8.
void PushText(duk_context* ctx, std::string_view utf8);
std::string TextAt(duk_context* ctx, duk_idx_t index);

} // namespace ES::kernel
