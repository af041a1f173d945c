#pragma once
// The host's wide string: a sequence of Unicode code points, converted from and to UTF-8 at the edges.
#include "ZELTypes.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class ZEL_EXPORT ZELUnicodeString {
public:
    ZELUnicodeString() = default;
    // From UTF-8; invalid sequences become U+FFFD so that nothing is silently dropped.
    ZELUnicodeString(const char* utf8);
    ZELUnicodeString(std::string_view utf8);
    explicit ZELUnicodeString(std::u32string codePoints) : chars_(std::move(codePoints)) {}

    static ZELUnicodeString FromUTF8(std::string_view utf8) { return ZELUnicodeString(utf8); }
    // Whether bytes are well-formed UTF-8: no overlong forms, surrogates or values past U+10FFFF.
    static bool IsValidUTF8(std::string_view bytes);
    std::string ConvertToUTF8() const;

    // The code point of the UTF-8 sequence at bytes[i], with i advanced past it; nothing, and i past that
    // first byte only, when no well-formed sequence starts there. With surrogates, the three-byte forms of
    // U+D800 to U+DFFF decode too, as the halves of a pair in text that keeps them apart (CESU-8).
    static std::optional<char32_t> DecodeUTF8(std::string_view bytes, std::size_t& i,
                                              bool surrogates = false);
    // Appends the UTF-8 form of one code point; a surrogate gets its three-byte form.
    static void AppendUTF8(char32_t codePoint, std::string& out);

    int GetLengthInChar() const { return static_cast<int>(chars_.size()); }
    bool IsEmpty() const { return chars_.empty(); }

    // 2 when identical, 0 otherwise: the host's comparison convention.
    int Compare(const ZELUnicodeString& other) const { return chars_ == other.chars_ ? 2 : 0; }
    bool operator==(const ZELUnicodeString& other) const { return chars_ == other.chars_; }
    bool operator!=(const ZELUnicodeString& other) const { return chars_ != other.chars_; }
    bool operator<(const ZELUnicodeString& other) const { return chars_ < other.chars_; }
    // Negative, 0 or positive as this string sorts before, with or after other, code point by code point.
    int SortCompare(const ZELUnicodeString& other) const { return chars_.compare(other.chars_); }

    // count characters from start (counted from 0), clipped to the string; never reads past the end.
    ZELUnicodeString SubString(int start, int count) const;
    // Position of the first occurrence at or after start (mode 1: forward), or -1.
    int SearchSubString(const ZELUnicodeString& what, int start = 0, int mode = 1) const;

    ZELUnicodeString& Append(const ZELUnicodeString& tail);
    ZELUnicodeString& operator+=(const ZELUnicodeString& tail) { return Append(tail); }
    ZELUnicodeString operator+(const ZELUnicodeString& tail) const;

    // Code point at index, or 0 when out of range.
    char32_t CharAt(int index) const;
    const std::u32string& CodePoints() const { return chars_; }

private:
    std::u32string chars_;
};
