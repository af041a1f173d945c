#pragma once
// The session environment service: which environment the PLM session works in. The service belongs to the
// host; callers never free it.
#include "ZELString.h"

class ZELIAdpEnvironment;

class ZEL_EXPORT PLMPSISessionHelpers {
public:
    // The service, or null and a failure when the session has none.
    static HRESULT GetSessionHelpers(PLMPSISessionHelpers*& helpers);

    // The current environment with a reference for the caller, or null and a failure when none is set.
    HRESULT GetCurrentEnvironment(ZELIAdpEnvironment*& environment);
    // Makes the environment of that identifier current; an identifier the session does not offer fails
    // with E_INVALIDARG and changes nothing.
    HRESULT SetCurrentEnvironment(const ZELString& identifier);

    PLMPSISessionHelpers(const PLMPSISessionHelpers&) = delete;
    PLMPSISessionHelpers& operator=(const PLMPSISessionHelpers&) = delete;

private:
    PLMPSISessionHelpers() = default;
};
