/*
 * Converts between code points and the kernel's CESU-8 strings. Both directions first look for
 * pure ASCII, where each character is one equal byte and can be copied over. Otherwise they go one
 * code point at a time, splitting or joining surrogate pairs around the plain UTF-8 routines.
 */
#include "Cesu8.h"

#include "ZELUnicodeString.h"

namespace ES::kernel {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

bool IsAscii(std::u32string_view text) {
    for (const char32_t cp : text)
        if (cp >= 0x80) return false;
    return true;
}

bool IsAscii(std::string_view bytes) {
    for (const char byte : bytes)
        if (static_cast<unsigned char>(byte) >= 0x80) return false;
    return true;
}

} // namespace

// Most texts that cross are ASCII, which needs no encoding at all.
void AppendCesu8(std::u32string_view text, std::string& out) {
    if (IsAscii(text)) {
        out.append(text.begin(), text.end());
        return;
    }
    out.reserve(out.size() + text.size() * 3);
    for (char32_t cp : text) {
        if (cp > 0x10FFFF) cp = kReplacement;
        if (cp >= 0x10000) {
            // U+1F600 becomes 0xF600 here: its upper ten bits, 0x3D, give 0xD83D and its lower
            // ten, 0x200, give 0xDE00.
            cp -= 0x10000;
            ZELUnicodeString::AppendUTF8(0xD800 + (cp >> 10), out);
            ZELUnicodeString::AppendUTF8(0xDC00 + (cp & 0x3FF), out);
        } else {
            ZELUnicodeString::AppendUTF8(cp, out);
        }
    }
}

std::string EncodeCesu8(std::u32string_view text) {
    std::string out;
    AppendCesu8(text, out);
    return out;
}

std::u32string DecodeCesu8(std::string_view bytes) {
    if (IsAscii(bytes)) return std::u32string(bytes.begin(), bytes.end());
    std::u32string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t cp = ZELUnicodeString::DecodeUTF8(bytes, i, true).value_or(kReplacement);
        if (IsHighSurrogate(cp)) {
            // Looks ahead on a copy of the position. i moves past the second half only when it
            // completes the pair; otherwise those bytes are decoded again in the next round, as a
            // character of their own.
            std::size_t next = i;
            const char32_t low =
                next < bytes.size() ? ZELUnicodeString::DecodeUTF8(bytes, next, true).value_or(0) : 0;
            if (IsLowSurrogate(low)) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i = next;
            } else {
                cp = kReplacement;
            }
        } else if (IsLowSurrogate(cp)) {
            cp = kReplacement;
        }
        out += cp;
    }
    return out;
}

} // namespace ES::kernel
