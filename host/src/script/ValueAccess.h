#pragma once
// The kernel's side of ES::Value: making a Value of a script value, and pushing a Value back.
#include "Protected.h"
#include "WorldState.h"

#include "ESValue.h"

namespace ES::kernel {

struct ValueAccess {
    // A Value of the value that produce(ctx) pushes, computed under a catchpoint with the nargs values on top
    // of the stack as produce's arguments. Undefined when produce throws (the error is kept for the script).
    template <typename Produce> static Value Make(WorldState& state, duk_idx_t nargs, Produce& produce);
    // A Value of the value on top of the stack, which it takes over.
    static Value Take(WorldState& state);
    // A Value of a value that stays where it is on the running native call's stack.
    static Value AtStack(WorldState& state, duk_idx_t index);

    // A new host-side text, empty until its slot's text is filled; or a list of names, likewise.
    static Value NewText(WorldState& state);
    static Value NewNames(WorldState& state);
    // The host-side storage of such a value; null for a value of any other kind. Valid until the world's
    // next new slot.
    static WorldState::Slot* HostText(const Value& value);
    static WorldState::Slot* HostNames(const Value& value);

    // Pushes the value. A value of the script needs one free entry of the value stack and never throws; a
    // host-side text or list is created in the heap, which may throw: that only under a catchpoint.
    static void Push(duk_context* ctx, const Value& value);

    static WorldState* StateOf(const Value& value);
    // The engine's heap pointer of a string or object of the script; null for a value of any other kind.
    static void* HeapOf(const Value& value);

private:
    // Fills in the value's kind; true when it is a string or an object, which needs a slot.
    static bool ReadAt(duk_context* ctx, duk_idx_t index, Value& value);
    static Value NewHostSide(WorldState& state, Value::Kind kind);
};

template <typename Produce> Value ValueAccess::Make(WorldState& state, duk_idx_t nargs, Produce& produce) {
    if (!Protected(state.ctx, nargs, produce)) return Value();
    return Take(state);
}

} // namespace ES::kernel
