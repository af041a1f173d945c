#include "Globals.h"

#include "Cesu8.h"
#include "WorldState.h"

#include "ZELUnicodeString.h"
#include "base/Diagnostics.h"

#include <algorithm>
#include <cstdio>

namespace ES::kernel {

namespace {

// Hands the line to the world's print target; nothing of it may unwind into the heap.
void EmitLine(duk_context* ctx, const char* bytes, duk_size_t length) noexcept {
    try {
        const ZELUnicodeString text(DecodeCesu8(std::string_view(bytes, length)));
        WorldState::Of(ctx).print(text.ConvertToUTF8());
    } catch (...) {
        standin::base::Report({}, 0, "script kernel: print failed");
    }
}

// print(...): the arguments as String() gives them, joined by a blank, as one line.
duk_ret_t Print(duk_context* ctx) {
    const duk_idx_t count = duk_get_top(ctx);
    for (duk_idx_t i = 0; i < count; ++i)
        duk_to_string(ctx, i); // may run the script's toString, and throw
    duk_push_string(ctx, " ");
    duk_insert(ctx, 0);
    duk_join(ctx, count);
    duk_size_t length = 0;
    const char* bytes = duk_get_lstring(ctx, -1, &length);
    EmitLine(ctx, bytes, length);
    return 0;
}

// Duktape.errThrow: notes the innermost script position of every throw, so that an uncaught error can be
// reported where it was thrown even when a native function created it or the script threw a bare value.
duk_ret_t NoteThrow(duk_context* ctx) {
    WorldState& state = WorldState::Of(ctx);
    for (duk_int_t level = -2; !state.keepThrowSite; --level) {
        duk_inspect_callstack_entry(ctx, level);
        if (duk_is_undefined(ctx, -1)) break;
        duk_get_prop_string(ctx, -1, "lineNumber");
        const duk_int_t line = duk_get_int(ctx, -1);
        duk_pop(ctx);
        if (line > 0) {
            duk_get_prop_string(ctx, -1, "function");
            duk_get_prop_string(ctx, -1, "fileName");
            duk_size_t length = 0;
            const char* name = duk_get_lstring(ctx, -1, &length);
            ThrowSite& site = state.lastThrow;
            site.line = line;
            site.length = std::min<std::size_t>(name ? length : 0, sizeof site.fileName);
            if (site.length) std::copy_n(name, site.length, site.fileName);
            break;
        }
        duk_pop(ctx);
    }
    state.keepThrowSite = false;
    duk_set_top(ctx, 1);
    return 1;
}

} // namespace

void InstallGlobals(duk_context* ctx) {
    duk_push_global_object(ctx);
    duk_push_c_function(ctx, Print, DUK_VARARGS);
    duk_put_prop_string(ctx, -2, "print");
    duk_push_object(ctx);
    duk_push_array(ctx);
    duk_put_prop_string(ctx, -2, "args");
    duk_put_prop_string(ctx, -2, "host");
    duk_get_prop_string(ctx, -1, "Duktape");
    duk_push_c_function(ctx, NoteThrow, 1);
    duk_put_prop_string(ctx, -2, "errThrow");
    duk_pop_2(ctx);
}

} // namespace ES::kernel
