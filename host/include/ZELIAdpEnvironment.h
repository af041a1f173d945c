#pragma once
// One environment of the PLM session, as the session environment service yields it.
#include "ZELBaseUnknown.h"
#include "ZELIID.h"
#include "ZELUnicodeString.h"

inline constexpr ZELIID IID_ZELIAdpEnvironment{
    0xDFE9D3DA, 0xF9CB, 0x4004, {0xB5, 0xA8, 0xC5, 0xBA, 0x25, 0x03, 0x2D, 0x44}};

class ZEL_EXPORT ZELIAdpEnvironment : public ZELBaseUnknown {
    ZEL_DECLARE_METAOBJECT()
    ~ZELIAdpEnvironment() override;

    // Fills text with the environment's identifier.
    virtual HRESULT GetIdentifier(ZELUnicodeString& text) const = 0;
};
