#include "BelvastPreferencesDecoding.h"

namespace {

const ZELUnicodeString kComma(",");

// Position of the first comma of text (a forward search from 0), or -1.
int FirstComma(const ZELUnicodeString& text) {
    return text.SearchSubString(kComma, 0, 1);
}

ZELUnicodeString After(const ZELUnicodeString& text, int comma) {
    return text.SubString(comma + 1, text.GetLengthInChar() - comma - 1);
}

void Split(const ZELUnicodeString& valueString, int count, bool oneCharacterTail, BelvastFields& fields) {
    ZELUnicodeString remainder;
    const int first = FirstComma(valueString);
    if (first >= 0) {
        fields[0] = valueString.SubString(0, first);
        remainder = After(valueString, first);
    }
    for (int field = 2; field <= count; ++field) {
        const int comma = FirstComma(remainder);
        if (comma >= 0) {
            fields[field - 1] = remainder.SubString(0, comma);
            remainder = After(remainder, comma);
        } else if (oneCharacterTail && field >= 6 && remainder.GetLengthInChar() == 1) {
            fields[field - 1] = remainder;
        }
    }
}

} // namespace

bool ReadSingleProperty(const ES::Array& argument, ZELUnicodeString& valueString) {
    if (!argument.IsValued()) return false;
    const ES::Array names = ES::Array::Cast(argument.GetOwnPropertyNames());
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
    fields[1] = first >= 0 ? After(valueString, first) : ZELUnicodeString();
}
