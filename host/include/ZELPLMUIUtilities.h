#pragma once
// User-interface policies of the PLM session.
#include "ZELPLMTypeId.h"
#include "ZELUnicodeString.h"

class ZEL_EXPORT ZELPLMUIUtilities {
public:
    // The identification string the session shows for objects of type (every type when type is empty).
    // The session keeps it: it is written under "IdString" of the setting repository "PLMBusinessLogic",
    // which is then committed and saved, so that the string is still in effect after a restart.
    static HRESULT SetIdentificationString(const ZELPLMTypeId& type, const ZELUnicodeString& identification);
    // Fills text with the attributes-to-show string in effect: attribute names separated by ";".
    static HRESULT GetAttributesToShowPolicy(ZELUnicodeString& text);
};
