#include "HeapText.h"

#include "Cesu8.h"

#include "ZELUnicodeString.h"

namespace ES::kernel {

void PushText(duk_context* ctx, std::string_view utf8) {
    // The push may unwind (a full heap): the encoded text is kept where no destructor is skipped.
    static thread_local std::string bytes;
    bytes = EncodeCesu8(ZELUnicodeString(utf8).CodePoints());
    duk_push_lstring(ctx, bytes.data(), bytes.size());
}

std::string TextAt(duk_context* ctx, duk_idx_t index) {
    duk_dup(ctx, index);
    duk_size_t length = 0;
    const char* bytes = duk_safe_to_lstring(ctx, -1, &length);
    std::string text = HeapUtf8(bytes, length);
    duk_pop(ctx);
    return text;
}

std::string HeapUtf8(const char* bytes, std::size_t length) {
    return ZELUnicodeString(DecodeCesu8(std::string_view(bytes ? bytes : "", bytes ? length : 0)))
        .ConvertToUTF8();
}

} // namespace ES::kernel
