#pragma once
// Duktape reports errors by unwinding with longjmp, which must never cross a C++ frame that owns something.
// Every kernel operation that can meet an error (a getter, a toString or a proxy trap of the script, a full
// heap) therefore runs its Duktape part under a catchpoint, in a body that owns nothing.
#include <duktape.h>

namespace ES::kernel {

// Runs body(ctx) with the nargs values on top of the stack as its arguments. True: the one value body pushed
// is on top. False: the error body threw is on top instead. The caller makes sure of room on the stack.
template <typename Body> bool Guarded(duk_context* ctx, duk_idx_t nargs, Body& body);

// Guarded, for the operations of ES::Value and the declarations: with room of its own, and on failure
// nothing is left; a failure during a native call is kept for the script (WorldState::RecordFailure).
template <typename Body> bool Protected(duk_context* ctx, duk_idx_t nargs, Body& body);

bool GuardedImpl(duk_context* ctx, duk_idx_t nargs, duk_safe_call_function call, void* body);
bool ProtectedImpl(duk_context* ctx, duk_idx_t nargs, duk_safe_call_function call, void* body);

template <typename Body> duk_safe_call_function BodyCall() {
    return [](duk_context* c, void* udata) -> duk_ret_t {
        (*static_cast<Body*>(udata))(c);
        return 1;
    };
}

template <typename Body> bool Guarded(duk_context* ctx, duk_idx_t nargs, Body& body) {
    return GuardedImpl(ctx, nargs, BodyCall<Body>(), &body);
}

template <typename Body> bool Protected(duk_context* ctx, duk_idx_t nargs, Body& body) {
    return ProtectedImpl(ctx, nargs, BodyCall<Body>(), &body);
}

} // namespace ES::kernel
