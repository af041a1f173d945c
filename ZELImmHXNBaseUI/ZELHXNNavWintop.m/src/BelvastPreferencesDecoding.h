#pragma once
// How the script preference functions read their one argument: a property rule gives the value strings,
// a split cuts each into fields. Fields are compared exactly; nothing is trimmed or unquoted.
#include "ESArray.h"
#include "ZELUnicodeString.h"

#include <array>

// Fields 1 to 7 of a value string at [0] to [6]; every field starts empty and a split writes only the
// fields it finds.
using BelvastFields = std::array<ZELUnicodeString, 7>;

// Single property: the value string of the argument's only own property. False, and nothing read, when the
// argument is not valued, has zero or several own properties, or that property's value is not valued.
bool ReadSingleProperty(const ES::Array& argument, ZELUnicodeString& valueString);

// Last valued property: onValue(valueString) for every own property whose value is valued, in the order
// of the argument's own property names.
template <typename OnValue> void ForEachValuedProperty(const ES::Array& argument, OnValue onValue) {
    if (!argument.IsValued()) return;
    const ES::Array names = ES::Array::Cast(argument.GetOwnPropertyNames());
    const std::uint32_t count = names.Length();
    for (std::uint32_t i = 0; i < count; ++i) {
        const ES::Value value = argument.Get(names.Get(i));
        if (value.IsValued()) onValue(value.ToString());
    }
}

// Fields 1 to count, each read only when a comma follows it.
void SplitCommaTerminated(const ZELUnicodeString& valueString, int count, BelvastFields& fields);
// As SplitCommaTerminated, except that fields 6 and 7 also take a remainder of exactly one character
// without a comma; the remainder stays, so field 7 then repeats field 6's character.
void SplitCommaTerminatedWithTail(const ZELUnicodeString& valueString, int count, BelvastFields& fields);
// Field 1: the text before the first comma, when there is one. Field 2: everything after the first comma,
// further commas included; empty without a comma.
void SplitOldAndRest(const ZELUnicodeString& valueString, BelvastFields& fields);
