#include "Cesu8.h"

namespace ES::kernel {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

void EncodeUnit(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one sequence at bytes[i], surrogate halves included, and advances i past it. A byte that starts
// no valid sequence decodes as the replacement character and is skipped alone.
char32_t DecodeUnit(std::string_view bytes, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    if (bytes.size() - i <= static_cast<size_t>(extra)) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // A four-byte form of a surrogate is no CESU-8 and no UTF-8.
    if (cp < minimum || cp > 0x10FFFF || (extra == 3 && cp < 0x10000)) {
        ++i;
        return kReplacement;
    }
    i += extra + 1;
    return cp;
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
std::string EncodeCesu8(std::u32string_view text) {
    if (IsAscii(text)) return std::string(text.begin(), text.end());
    std::string out;
    out.reserve(text.size() * 3);
    for (char32_t cp : text) {
        if (cp > 0x10FFFF) cp = kReplacement;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            EncodeUnit(0xD800 + (cp >> 10), out);
            EncodeUnit(0xDC00 + (cp & 0x3FF), out);
        } else {
            EncodeUnit(cp, out);
        }
    }
    return out;
}

std::u32string DecodeCesu8(std::string_view bytes) {
    if (IsAscii(bytes)) return std::u32string(bytes.begin(), bytes.end());
    std::u32string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const unsigned char lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            out += static_cast<char32_t>(lead);
            ++i;
            continue;
        }
        char32_t cp = DecodeUnit(bytes, i);
        if (IsHighSurrogate(cp)) {
            size_t next = i;
            const char32_t low = next < bytes.size() ? DecodeUnit(bytes, next) : 0;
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
