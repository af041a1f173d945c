#pragma once
// The attribute-list string of "HXNShowAttributesString": attribute names separated by ";", without blanks
// and without a separator after the last name.
#include "ZELUnicodeString.h"

// Appends name to text, after a ";" unless text is empty or already ends with one. A text that already
// ends with name is left as it is; a name at its start or in its middle does not count. False when text
// was left unchanged.
inline bool AppendAttribute(ZELUnicodeString& text, const ZELUnicodeString& name) {
    const int length = name.GetLengthInChar();
    const int textLength = text.GetLengthInChar();
    // A name longer than the text cannot be at its end; the host's Compare answers 0 for different texts.
    if (length <= textLength && text.SubString(textLength - length, length).Compare(name) != 0) return false;
    if (!text.IsEmpty() && text.CharAt(textLength - 1) != U';') text.Append(";");
    text.Append(name);
    return true;
}
