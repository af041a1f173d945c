#include "ZELUnicodeString.h"

#include "ZELString.h"

#include <algorithm>
#include <optional>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

} // namespace

// The caller must pass an index inside the text, as the lead byte is read unchecked. A failure
// skips one byte only, so decoding resumes at the next: E2 82 41 yields two failures, then "A".
std::optional<char32_t> ZELUnicodeString::DecodeUTF8(std::string_view text, std::size_t& i, bool surrogates) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    // The smallest code point that needs this many bytes, used below to refuse overlong forms.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return std::nullopt;
    }
    for (int k = 1; k <= extra; ++k) {
        if (i + k >= text.size() || (byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return std::nullopt;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro
        // sign.
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // C0 80 would decode to 0, below the minimum of 0x80, and is refused. Surrogates pass only
    // when the caller asks for them.
    if (cp < minimum || cp > 0x10FFFF || (!surrogates && cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return std::nullopt;
    }
    i += extra + 1;
    return cp;
}

// Does not check its input: a surrogate comes out as three bytes, which the decoder refuses by
// default.
void ZELUnicodeString::AppendUTF8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

ZELUnicodeString::ZELUnicodeString(const char* utf8) : ZELUnicodeString(std::string_view(utf8 ? utf8 : "")) {}

ZELUnicodeString::ZELUnicodeString(std::string_view utf8) {
    // No character takes less than one byte, so the byte count is enough room.
    chars_.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        // Most host text is ASCII: one byte, one character.
        if (const auto byte = static_cast<unsigned char>(utf8[i]); byte < 0x80) {
            chars_.push_back(byte);
            ++i;
            continue;
        }
        chars_.push_back(DecodeUTF8(utf8, i).value_or(kReplacement));
    }
}

bool ZELUnicodeString::IsValidUTF8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        // ASCII, most of any text, is valid as it stands.
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        if (!DecodeUTF8(bytes, i)) return false;
    }
    return true;
}

std::string ZELUnicodeString::ConvertToUTF8() const {
    std::string out;
    out.reserve(chars_.size());
    for (char32_t cp : chars_)
        AppendUTF8(cp, out);
    return out;
}

// Built in place: the decoding of every script call cuts its fields with it.
ZELUnicodeString ZELUnicodeString::SubString(int start, int count) const {
    ZELUnicodeString part;
    const int length = GetLengthInChar();
    // Comparing with what is left avoids adding start and count, which could overflow: of 5
    // characters, start 3 with a huge count yields 2. Out-of-range arguments yield an empty
    // string.
    if (start >= 0 && count > 0 && start < length)
        part.chars_.assign(chars_.data() + start, static_cast<std::size_t>(std::min(count, length - start)));
    return part;
}

int ZELUnicodeString::SearchSubString(const ZELUnicodeString& what, int start, int /*mode*/) const {
    // A start equal to the length is allowed; an empty string is found there, any other is not.
    if (start < 0 || start > GetLengthInChar()) return -1;
    const auto from = static_cast<std::size_t>(start);
    // One character, as a separator is, is searched for as a character.
    const auto pos =
        what.chars_.size() == 1 ? chars_.find(what.chars_[0], from) : chars_.find(what.chars_, from);
    return pos == std::u32string::npos ? -1 : static_cast<int>(pos);
}

ZELUnicodeString& ZELUnicodeString::Append(const ZELUnicodeString& tail) {
    chars_ += tail.chars_;
    return *this;
}

ZELUnicodeString ZELUnicodeString::operator+(const ZELUnicodeString& tail) const {
    ZELUnicodeString joined(*this);
    return joined.Append(tail);
}

char32_t ZELUnicodeString::CharAt(int index) const {
    // An index out of range yields 0, the same as a stored null character.
    return index >= 0 && index < GetLengthInChar() ? chars_[index] : 0;
}

ZELUnicodeString ZELString::ToUnicode() const {
    return ZELUnicodeString(std::string_view(text_));
}

ZELString ZELString::FromUnicode(const ZELUnicodeString& wide) {
    return ZELString(wide.ConvertToUTF8());
}
