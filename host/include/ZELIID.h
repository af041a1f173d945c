#pragma once
// An interface identifier: a 128-bit GUID, written "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
#include "ZELTypes.h"

#include <cstdint>
#include <string>

struct ZEL_EXPORT ZELIID {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::uint8_t data4[8] = {};

    constexpr bool operator==(const ZELIID& other) const {
        if (data1 != other.data1 || data2 != other.data2 || data3 != other.data3) return false;
        for (int i = 0; i < 8; ++i)
            if (data4[i] != other.data4[i]) return false;
        return true;
    }
    constexpr bool IsNull() const { return *this == ZELIID{}; }

    // Upper-case hexadecimal between braces.
    std::string ToString() const;
    // Accepts the written form, braces included, in either case; false and out untouched otherwise.
    static bool FromString(const char* text, ZELIID& out);
};
