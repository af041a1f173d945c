#include "ScriptRun.h"

#include "ExecutionLimit.h"
#include "HeapText.h"
#include "WorldState.h"

namespace ES::kernel {

namespace {

struct Program {
    std::string_view source;
    const std::string* fileName;
};

duk_ret_t CompileAndRun(duk_context* ctx, void* udata) {
    const Program& program = *static_cast<const Program*>(udata);
    duk_push_lstring(ctx, program.source.data(), program.source.size());
    duk_push_lstring(ctx, program.fileName->data(), program.fileName->size());
    duk_compile(ctx, 0);
    duk_call(ctx, 0);
    // Converted while still under the catchpoint, since an object's own toString may throw.
    duk_to_string(ctx, -1);
    return 1;
}

// The error's own place: fileName and lineNumber, when it is an object that has them.
duk_ret_t ErrorPlace(duk_context* ctx, void* /*udata*/) {
    if (!duk_is_object(ctx, -1)) {
        duk_push_undefined(ctx);
        duk_push_int(ctx, 0);
        return 2;
    }
    duk_get_prop_string(ctx, -1, "fileName");
    duk_get_prop_string(ctx, -2, "lineNumber");
    // Coercion may run script code and throw, so this function is called only through
    // duk_safe_call.
    duk_push_int(ctx, duk_to_int(ctx, -1));
    duk_remove(ctx, -2);
    return 2;
}

// "FILE:LINE: message": where the script last threw, else where the error says it arose, else the file.
std::string Report(WorldState& state, const std::string& fileName) {
    duk_context* const ctx = state.ctx;
    const std::string message = TextAt(ctx, -1);
    if (state.lastThrow.line > 0)
        return HeapUtf8(state.lastThrow.fileName, state.lastThrow.length) + ":" +
               std::to_string(state.lastThrow.line) + ": " + message;
    std::string place = fileName;
    duk_dup(ctx, -1);
    if (duk_safe_call(ctx, ErrorPlace, nullptr, 1, 2) == DUK_EXEC_SUCCESS && duk_get_int(ctx, -1) > 0) {
        if (duk_is_string(ctx, -2)) place = TextAt(ctx, -2);
        place += ":" + std::to_string(duk_get_int(ctx, -1));
    }
    duk_pop_2(ctx);
    return place + ": " + message;
}

} // namespace

RunOutcome Run(WorldState& state, std::string_view source, const std::string& fileName) {
    duk_context* const ctx = state.ctx;
    // Otherwise Report could name the site of an earlier run's throw.
    state.lastThrow = ThrowSite();
    RunOutcome outcome;
    Program program{source, &fileName};
    // Nothing is pushed yet, so this return leaves the stack balanced.
    if (!duk_check_stack(ctx, 8)) {
        outcome.error = fileName + ": the script kernel has no room left";
        return outcome;
    }
    ProgramClock clock;
    if (duk_safe_call(ctx, CompileAndRun, &program, 0, 1) == DUK_EXEC_SUCCESS) {
        outcome.ok = true;
        outcome.value = TextAt(ctx, -1);
    } else {
        outcome.error = Report(state, fileName);
        outcome.stopped = clock.Stopped();
    }
    duk_pop(ctx);
    return outcome;
}

} // namespace ES::kernel
