#pragma once
// How a script reaches a declared native function.
#include <duktape.h>

namespace ES::kernel {

// The Duktape function behind every declared global; its magic is the index of the declaration.
duk_ret_t CallNative(duk_context* ctx);

} // namespace ES::kernel
