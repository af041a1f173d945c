#include "PrintableText.h"

#include <algorithm>

namespace zelhost {

namespace {

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

} // namespace

bool HoldsControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return IsControl(static_cast<unsigned char>(c)); });
}

std::string CQuoted(std::string_view text) {
    std::string quoted = "\"";
    for (const unsigned char c : text) {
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
            if (IsControl(c)) {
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
    return HoldsControl(text) ? CQuoted(text) : std::string(text);
}

} // namespace zelhost
