/*
 * Turns a script argument into a value string and cuts that string at its commas. The two
 * comma-terminated splits share Split and differ only in how they treat a last character without a
 * comma, while SplitOldAndRest cuts once and keeps the rest whole. Fields that are not found keep
 * their content, so callers pass fresh fields or accept what an earlier split left.
 */
#include "BelvastPreferencesDecoding.h"

namespace {

const ZELUnicodeString kComma(",");

// Position of the first comma of text at or after start (a forward search), or -1.
int FirstComma(const ZELUnicodeString& text, int start = 0) {
    return text.SearchSubString(kComma, start, 1);
}

ZELUnicodeString After(const ZELUnicodeString& text, int comma) {
    // A comma at the very end gives a length of zero, hence an empty text.
    return text.SubString(comma + 1, text.GetLengthInChar() - comma - 1);
}

// The remainder is the text of valueString from its position rest on; it is not copied out.
void Split(const ZELUnicodeString& valueString, int count, bool oneCharacterTail, BelvastFields& fields) {
    const int length = valueString.GetLengthInChar();
    // Without any comma, rest stays at the end, so the loop has no text left to read.
    int rest = length;
    const int first = FirstComma(valueString);
    if (first >= 0) {
        fields[0] = valueString.SubString(0, first);
        rest = first + 1;
    }
    for (int field = 2; field <= count; ++field) {
        const int comma = FirstComma(valueString, rest);
        if (comma >= 0) {
            // For "Off,On," the first comma is at 3 and rest is 4; the next comma at 6 gives two
            // characters, "On", and rest becomes 7.
            fields[field - 1] = valueString.SubString(rest, comma - rest);
            rest = comma + 1;
        } else if (oneCharacterTail && field >= 6 && length - rest == 1) {
            fields[field - 1] = valueString.SubString(rest, 1);
        }
    }
}

} // namespace

bool ReadSingleProperty(const ES::Array& argument, ZELUnicodeString& valueString) {
    if (!argument.IsValued()) return false;
    const ES::Array names = ES::Array::Cast(argument.GetOwnPropertyNames());
    // Several properties are refused rather than one being picked; valueString is untouched on
    // each false return.
    if (names.Length() != 1) return false;
    const ES::Value value = argument.Get(names.Get(0u));
    if (!value.IsValued()) return false;
    valueString = value.ToString();
    return true;
}

void SplitCommaTerminated(const ZELUnicodeString& valueString, int count, BelvastFields& fields) {
    Split(valueString, count, false, fields);
}

void SplitCommaTerminatedWithTail(const ZELUnicodeString& valueString, int count, BelvastFields& fields) {
    Split(valueString, count, true, fields);
}

void SplitOldAndRest(const ZELUnicodeString& valueString, BelvastFields& fields) {
    const int first = FirstComma(valueString);
    if (first >= 0) fields[0] = valueString.SubString(0, first);
    // Field 2 is always overwritten, field 1 only when a comma exists: "Off,On,x" gives "Off" and
    // "On,x".
    fields[1] = first >= 0 ? After(valueString, first) : ZELUnicodeString();
}
