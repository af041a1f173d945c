#include "NativeCall.h"

#include "ValueAccess.h"
#include "WorldState.h"

#include "ESArray.h"
#include "ESString.h"

#include <exception>
#include <memory>

namespace ES::kernel {

namespace {

// One native call: the values it holds on its stack, and its pending error. A nested call (from a getter the
// outer function triggered) has its own error; the outer one's is back when it returns.
class NativeScope {
public:
    explicit NativeScope(WorldState& state)
        : state_(state), mark_(state.stackSlots.size()), outerPending_(state.errorPending),
          outerError_(std::move(state.pendingError)) {
        ++state_.nativeDepth;
        state_.errorPending = false;
        state_.pendingError = Value();
    }
    ~NativeScope() {
        state_.pendingError = Value();
        state_.PromoteStackSlots(mark_);
        --state_.nativeDepth;
        state_.errorPending = outerPending_;
        state_.pendingError = std::move(outerError_);
    }
    NativeScope(const NativeScope&) = delete;
    NativeScope& operator=(const NativeScope&) = delete;

private:
    WorldState& state_;
    std::size_t mark_;
    bool outerPending_;
    Value outerError_;
};

void PushNativeFailure(duk_context* ctx, const char* what) {
    auto make = [what](duk_context* c) {
        duk_push_error_object(c, DUK_ERR_ERROR, "native function failed: %s", what);
    };
    if (!Protected(ctx, 0, make)) duk_push_undefined(ctx);
}

enum class Outcome { Result, Undefined, ScriptError, NativeFailure };

// Calls the function with the script's first argument. Its result text goes to state.result; the error to
// throw instead is left on the stack. Owns C++ objects, so nothing in here may unwind into the heap.
Outcome RunNative(WorldState& state, duk_int_t index) {
    duk_context* const ctx = state.ctx;
    const FunctionPtr::StringFromArray function = state.declarations[index].function;
    NativeScope scope(state);
    try {
        Array argument = Array::Cast(ValueAccess::AtStack(state, 0));
        const std::unique_ptr<String> result(function(argument));
        if (state.errorPending) {
            ValueAccess::Push(ctx, state.pendingError);
            return Outcome::ScriptError;
        }
        // NewPtr makes every String; its text stays host-side until here.
        const WorldState::Slot* text = result ? ValueAccess::HostText(*result) : nullptr;
        if (!text) return Outcome::Undefined;
        state.result.assign(text->text);
        return Outcome::Result;
    } catch (const std::exception& e) {
        PushNativeFailure(ctx, e.what());
    } catch (...) {
        PushNativeFailure(ctx, "unknown exception");
    }
    return Outcome::NativeFailure;
}

} // namespace

duk_ret_t CallNative(duk_context* ctx) {
    WorldState& state = WorldState::Of(ctx);
    switch (RunNative(state, duk_get_current_magic(ctx))) {
    case Outcome::Result:
        // Nothing owned is left here, so the push may unwind (a full heap) without skipping a destructor.
        duk_push_lstring(ctx, state.result.data(), state.result.size());
        return 1;
    case Outcome::Undefined:
        duk_push_undefined(ctx);
        return 1;
    case Outcome::ScriptError:
        // Passed on as the script threw it: its report keeps the place where it was thrown first.
        state.keepThrowSite = true;
        return duk_throw(ctx);
    case Outcome::NativeFailure:
        break;
    }
    return duk_throw(ctx);
}

} // namespace ES::kernel
