/*
 * Compiles and runs script text under a Duktape catchpoint, and turns the completion value or the
 * uncaught error into UTF-8 text for the host. Run drives it: it forgets the previous throw site,
 * makes the protected call, then reads the single result through TextAt or Report. Strings cross
 * the heap boundary as CESU-8, encoded by PushText and decoded by TextAt.
 */
#include "ScriptRun.h"

#include "Cesu8.h"
#include "ExecutionLimit.h"
#include "WorldState.h"

#include "ZELUnicodeString.h"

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

std::string Utf8(const char* bytes, duk_size_t length) {
    return ZELUnicodeString(DecodeCesu8(std::string_view(bytes ? bytes : "", bytes ? length : 0)))
        .ConvertToUTF8();
}

// "FILE:LINE: message": where the script last threw, else where the error says it arose, else the file.
std::string Report(WorldState& state, const std::string& fileName) {
    duk_context* const ctx = state.ctx;
    const std::string message = TextAt(ctx, -1);
    if (state.lastThrow.line > 0)
        return Utf8(state.lastThrow.fileName, state.lastThrow.length) + ":" +
               std::to_string(state.lastThrow.line) + ": " + message;
    std::string place = fileName;
    duk_dup(ctx, -1);
    // The call consumes the duplicate and leaves two values whether it succeeds or fails, so the
    // pop below fits both.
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

void PushText(duk_context* ctx, std::string_view utf8) {
    // The push may unwind (a full heap): the encoded text is kept where no destructor is skipped.
    static thread_local std::string bytes;
    bytes = EncodeCesu8(ZELUnicodeString(utf8).CodePoints());
    duk_push_lstring(ctx, bytes.data(), bytes.size());
}

std::string TextAt(duk_context* ctx, duk_idx_t index) {
    // duk_safe_to_lstring converts in place; the copy keeps the caller's value unchanged.
    duk_dup(ctx, index);
    duk_size_t length = 0;
    const char* bytes = duk_safe_to_lstring(ctx, -1, &length);
    std::string text = Utf8(bytes, length);
    duk_pop(ctx);
    return text;
}

} // namespace ES::kernel
