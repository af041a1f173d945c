#pragma once
// The save management's preferences: values of the host's save dialog kept by index, integers or texts.
// A value written is what the next read of the same index answers. The host keeps them in a setting
// repository of its own, so that the options dialog's commit, cancel and reset of that repository reach
// them too.
#include "ZELUnicodeString.h"

class ZEL_EXPORT ZELPLMMngtSavePreferences {
public:
    // The integer at index; 0 when the index holds none.
    static int GetValue(int index);
    // Negative, and nothing changed, when the host refuses the value (its storage is missing or locked).
    static HRESULT SetValue(int index, int value);
    // The text at index; empty when the index holds none.
    static ZELUnicodeString GetStringValue(int index);
    static HRESULT SetStringValue(int index, const ZELUnicodeString& value);
};
