#pragma once
// The metadata service of the PLM components: what the session's metadata describes, among it the
// environments that a session may work in.
#include "ZELBaseUnknown.h"
#include "ZELIID.h"
#include "ZELListValZELString.h"
#include "ZELListValZELUnicodeString.h"
#include "ZELPLMRepositoryName.h"

inline constexpr ZELIID IID_ZELIPLMCompMetaDataService{
    0x5C0B7E21, 0x3A4D, 0x4F6B, {0x9D, 0x12, 0x7E, 0x88, 0x41, 0xA3, 0x0C, 0x5F}};

class ZEL_EXPORT ZELIPLMCompMetaDataService : public ZELBaseUnknown {
    ZEL_DECLARE_METAOBJECT()
    ~ZELIPLMCompMetaDataService() override;

    // Replaces both lists by the environments of repository (the default one for a null name):
    // identifiers and display names, in the same order. A failure leaves both lists empty.
    virtual HRESULT ListEnvironments(ZELListValZELString& identifiers, ZELListValZELUnicodeString& names,
                                     const ZELPLMRepositoryName& repository) = 0;
};
