#pragma once
// Usage probes: short records of what the user did, collected by the host for usage statistics.
#include "ZELUnicodeString.h"

class ZEL_EXPORT ZELPLMFinderCloudProbesServices {
public:
    // The application identifier that the probes of the product explorer carry first.
    static const ZELUnicodeString _appIdPE;

    // Records one probe: application identifier, category, kind, subject and value.
    static HRESULT AddUsageProbe(const ZELUnicodeString& appId, const ZELUnicodeString& category,
                                 const ZELUnicodeString& kind, const ZELUnicodeString& subject,
                                 const ZELUnicodeString& value);
};
