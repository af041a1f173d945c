#include "Protected.h"

#include "WorldState.h"

namespace ES::kernel {

bool GuardedImpl(duk_context* ctx, duk_idx_t nargs, duk_safe_call_function call, void* body) {
    return duk_safe_call(ctx, call, body, nargs, 1) == DUK_EXEC_SUCCESS;
}

bool ProtectedImpl(duk_context* ctx, duk_idx_t nargs, duk_safe_call_function call, void* body) {
    // Room for the body's own pushes; without it, give up rather than let the heap throw unprotected.
    if (!duk_check_stack(ctx, 16)) {
        duk_pop_n(ctx, nargs);
        return false;
    }
    if (GuardedImpl(ctx, nargs, call, body)) return true;
    WorldState::Of(ctx).RecordFailure();
    return false;
}

} // namespace ES::kernel
