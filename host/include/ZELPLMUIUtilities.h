#pragma once
// User-interface policies of the PLM session.
#include "ZELPLMTypeId.h"
#include "ZELUnicodeString.h"

class ZEL_EXPORT ZELPLMUIUtilities {
public:
    // The identification string the session shows for objects of type (every type when type is empty).
    static HRESULT SetIdentificationString(const ZELPLMTypeId& type, const ZELUnicodeString& identification);
};
