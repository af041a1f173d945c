/*
 * Converts interface identifiers to and from their braced text form. What ToString writes,
 * FromString reads back to the same value; it also accepts lower-case digits.
 */
#include "ZELIID.h"

#include <cctype>
#include <cstdio>
#include <cstring>

std::string ZELIID::ToString() const {
    // 38 characters and the terminating null.
    char text[39];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", data1, data2,
                  data3, data4[0], data4[1], data4[2], data4[3], data4[4], data4[5], data4[6], data4[7]);
    return text;
}

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast matters: tolower is undefined for a negative char other than EOF.
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

} // namespace

bool ZELIID::FromString(const char* text, ZELIID& out) {
    // {8-4-4-4-12}: 38 characters, dashes at fixed places, hexadecimal digits everywhere else.
    static constexpr int dashes[] = {9, 14, 19, 24};
    if (!text || std::strlen(text) != 38 || text[0] != '{' || text[37] != '}') return false;
    std::uint8_t bytes[16];
    int byte = 0;
    for (int i = 1; i < 37;) {
        if (i == dashes[0] || i == dashes[1] || i == dashes[2] || i == dashes[3]) {
            if (text[i] != '-') return false;
            ++i;
            continue;
        }
        // Every group has an even number of digits, so a pair never crosses a valid dash and i + 1
        // stays inside the text. The groups give 4 + 2 + 2 + 2 + 6 = 16 bytes, exactly filling the
        // array.
        const int high = HexValue(text[i]);
        const int low = HexValue(text[i + 1]);
        if (high < 0 || low < 0) return false;
        bytes[byte++] = static_cast<std::uint8_t>(high * 16 + low);
        i += 2;
    }
    ZELIID iid;
    // Digits come most significant first, so shifting gives the same value on any byte order:
    // "00000102" becomes 0x102.
    iid.data1 = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
                (std::uint32_t{bytes[2]} << 8) | bytes[3];
    iid.data2 = static_cast<std::uint16_t>((bytes[4] << 8) | bytes[5]);
    iid.data3 = static_cast<std::uint16_t>((bytes[6] << 8) | bytes[7]);
    std::memcpy(iid.data4, bytes + 8, 8);
    // Assigned only after the whole text has passed, so a failure leaves out untouched.
    out = iid;
    return true;
}
