#pragma once
// The kernel's side of ES::Value: making a Value of a script value, and pushing a Value back.
#include "Protected.h"
#include "WorldState.h"

#include "ESValue.h"

namespace ES::kernel {

struct ValueAccess {
    // A Value of the value that produce(ctx) pushes, computed under a catchpoint with the nargs values on top
    // of the stack as produce's arguments. Undefined when produce throws (the error is kept for the script).
    // plain: the value is an array the kernel made itself, whose reading runs no script code.
    template <typename Produce>
    static Value Make(WorldState& state, duk_idx_t nargs, Produce& produce, bool plain = false);
    // A Value of the value on top of the stack, which it takes over.
    static Value Take(WorldState& state, bool plain = false);
    // A Value of a value that stays where it is on the running native call's stack.
    static Value AtStack(WorldState& state, duk_idx_t index);

    // Pushes the value; needs one free entry of the value stack and never throws.
    static void Push(duk_context* ctx, const Value& value);

    static WorldState* StateOf(const Value& value);
    static bool IsPlain(const Value& value) { return value.plain_; }

private:
    // Fills in the value's kind; true when it is a string or an object, which needs a slot.
    static bool ReadAt(duk_context* ctx, duk_idx_t index, Value& value);
};

template <typename Produce>
Value ValueAccess::Make(WorldState& state, duk_idx_t nargs, Produce& produce, bool plain) {
    if (!Protected(state.ctx, nargs, produce)) return Value();
    return Take(state, plain);
}

} // namespace ES::kernel
