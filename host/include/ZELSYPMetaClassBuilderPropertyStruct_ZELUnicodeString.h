#pragma once
// One string property of a styled control class, as its library publishes it to the meta-class builder.
#include "ZELUnicodeString.h"

class ZELBaseUnknown;

struct ZELSYPMetaClassBuilderPropertyStruct_ZELUnicodeString {
    // Read and write the property of object, an instance of the class.
    using Getter = HRESULT (*)(ZELBaseUnknown* object, ZELUnicodeString& value);
    using Setter = HRESULT (*)(ZELBaseUnknown* object, const ZELUnicodeString& value);

    const char* name;
    const char* category;     // the group a property sheet lists it in; empty: the class's own
    const char* typeName;     // "ZELUnicodeString", the only type that these records carry
    int bindable;             // 1 when a style may bind it to a property of another object
    const char* defaultValue; // what a property sheet offers to reset it to
    int published;            // 1 when the toolkit reads, writes and shows it; 0 keeps it to the library
    Getter get;
    Setter set;     // null for a property that cannot be written
    int deprecated; // 1 when a property sheet should no longer offer it
};
