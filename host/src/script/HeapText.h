#pragma once
// The heap's strings and host UTF-8, for the kernel's units that work on the engine's value stack.
#include <duktape.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace ES::kernel {

void PushText(duk_context* ctx, std::string_view utf8);
std::string TextAt(duk_context* ctx, duk_idx_t index);
// The heap's bytes of a string (CESU-8; null for none) as UTF-8.
std::string HeapUtf8(const char* bytes, std::size_t length);

} // namespace ES::kernel
