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

    // Pushes the value; needs one free entry of the value stack and never throws.
    static void Push(duk_context* ctx, const Value& value);

    static WorldState* StateOf(const Value& value);

private:
    static Value Adopt(WorldState& state, std::uint32_t slot);
};

template <typename Produce> Value ValueAccess::Make(WorldState& state, duk_idx_t nargs, Produce& produce) {
    const std::uint32_t slot = state.ReserveSlot();
    void* const refs = state.refs;
    auto body = [&produce, refs, slot](duk_context* c) {
        produce(c);
        // Strings and objects are kept alive by the reference table while a Value names them.
        if (!duk_check_type_mask(c, -1, DUK_TYPE_MASK_UNDEFINED | DUK_TYPE_MASK_NULL | DUK_TYPE_MASK_BOOLEAN |
                                            DUK_TYPE_MASK_NUMBER)) {
            duk_push_heapptr(c, refs);
            duk_dup(c, -2);
            duk_put_prop_index(c, -2, slot);
            duk_pop(c);
        }
    };
    if (!Protected(state.ctx, nargs, body)) {
        state.ReturnSlot(slot);
        return Value();
    }
    return Adopt(state, slot);
}

} // namespace ES::kernel
