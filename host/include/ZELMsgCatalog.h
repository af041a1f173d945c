#pragma once
// Message catalogs: texts keyed by message name, read from the shipped catalog files (one per catalog
// name). A message may hold parameters {1}, {2}, … that BuildMessage replaces by the texts it is given.
#include "ZELString.h"
#include "ZELUnicodeString.h"

class ZEL_EXPORT ZELMsgCatalog {
public:
    // The message key of catalog with params[0..count-1] substituted, or defaultText when the catalog or
    // the key is missing.
    static ZELUnicodeString BuildMessage(const ZELString& catalog, const ZELString& key,
                                         const ZELUnicodeString* params, int count,
                                         const ZELUnicodeString& defaultText);

    // A catalog loaded once for several messages: S_OK when the catalog exists, else E_FAIL (messages are
    // then the defaults).
    HRESULT LoadMessageCatalog(const ZELString& catalog);
    ZELUnicodeString BuildMessage(const ZELString& key, const ZELUnicodeString* params, int count,
                                  const ZELUnicodeString& defaultText) const;

private:
    ZELString catalog_;
};
