#pragma once
// Duktape reports errors by unwinding with longjmp, which must never cross a C++ frame that owns something.
// Every kernel operation that can meet an error (a getter, a toString or a proxy trap of the script, a full
// heap) therefore runs its Duktape part under a catchpoint, in a body that owns nothing.
#include <duktape.h>

namespace ES::kernel {

// Runs body(ctx) with the nargs values on top of the stack as its arguments. True: the one value body pushed
// is on top. False: body threw and nothing is left; a failure during a native call is kept for the script
// (WorldState::RecordFailure).
template <typename Body> bool Protected(duk_context* ctx, duk_idx_t nargs, Body& body);

bool ProtectedImpl(duk_context* ctx, duk_idx_t nargs, duk_safe_call_function call, void* body);

template <typename Body> bool Protected(duk_context* ctx, duk_idx_t nargs, Body& body) {
    const duk_safe_call_function call = [](duk_context* c, void* udata) -> duk_ret_t {
        (*static_cast<Body*>(udata))(c);
        return 1;
    };
    return ProtectedImpl(ctx, nargs, call, &body);
}

} // namespace ES::kernel
