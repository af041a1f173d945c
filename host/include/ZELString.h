/*
 * Wraps a std::string so that text passes easily to and from C-style and wide-string interfaces,
 * compared and measured by bytes.
 */
#pragma once
// The host's narrow string: bytes, UTF-8 by convention.
#include "ZELTypes.h"

#include <string>
#include <string_view>

class ZELUnicodeString;

class ZEL_EXPORT ZELString {
public:
    ZELString() = default;
    // Null becomes the empty string, because std::string must not be built from a null pointer.
    ZELString(const char* text) : text_(text ? text : "") {}
    ZELString(std::string_view text) : text_(text) {}
    ZELString(std::string text) : text_(std::move(text)) {}

    // The pointer stays valid only until this object is assigned to or destroyed.
    const char* CastToCharPtr() const { return text_.c_str(); }
    operator const char*() const { return text_.c_str(); }
    const std::string& Str() const { return text_; }
    // Counts bytes, not characters: "é" in UTF-8 gives 2.
    int GetLengthInChar() const { return static_cast<int>(text_.size()); }
    bool IsEmpty() const { return text_.empty(); }

    bool operator==(const ZELString& other) const { return text_ == other.text_; }
    bool operator!=(const ZELString& other) const { return text_ != other.text_; }
    bool operator<(const ZELString& other) const { return text_ < other.text_; }

    ZELUnicodeString ToUnicode() const;
    static ZELString FromUnicode(const ZELUnicodeString& wide);

private:
    std::string text_;
};
