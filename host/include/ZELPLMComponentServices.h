#pragma once
// Access to the services of the PLM components.
#include "ZELTypes.h"

class ZELIPLMCompMetaDataService;

class ZEL_EXPORT ZELPLMComponentServices {
public:
    // The metadata service with a reference for the caller, or null and a failure when the session has
    // none.
    static HRESULT GetMetaDataService(ZELIPLMCompMetaDataService*& service);
};
