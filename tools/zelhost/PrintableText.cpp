#include "PrintableText.h"

#include "ZELUnicodeString.h"

#include <algorithm>

namespace zelhost {

namespace {

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

} // namespace

bool NeedsEscapes(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return IsControl(static_cast<unsigned char>(c)); }) ||
           !ZELUnicodeString::IsValidUTF8(text);
}

std::string CQuoted(std::string_view text) {
    std::string quoted = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        if (ZELUnicodeString::DecodeUTF8(text, i) && i - start > 1) {
            quoted.append(text, start, i - start);
            continue;
        }
        // One byte: a character of its own, or one that starts no UTF-8 sequence.
        const unsigned char c = text[start];
        i = start + 1;
        switch (c) {
        case '\n':
            quoted += "\\n";
            break;
        case '\t':
            quoted += "\\t";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '"':
            quoted += "\\\"";
            break;
        default:
            if (IsControl(c) || c >= 0x80) {
                constexpr char kHex[] = "0123456789abcdef";
                quoted += {'\\', 'x', kHex[c >> 4], kHex[c & 0xF]};
            } else {
                quoted += static_cast<char>(c);
            }
        }
    }
    return quoted + "\"";
}

std::string Printable(std::string_view text) {
    return NeedsEscapes(text) ? CQuoted(text) : std::string(text);
}

std::string Listed(std::string_view text) {
    std::string listed;
    AppendListed(listed, text);
    return listed;
}

void AppendListed(std::string& out, std::string_view text) {
    if (NeedsEscapes(text) || text.starts_with('"'))
        out += CQuoted(text);
    else
        out.append(text);
}

} // namespace zelhost
