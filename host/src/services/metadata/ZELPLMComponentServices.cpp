/*
 * Hands out a new metadata service at each call, or null with E_FAIL when the session has none.
 */
#include "ZELPLMComponentServices.h"

#include "MetaDataService.h"
#include "services/session/SessionState.h"

HRESULT ZELPLMComponentServices::GetMetaDataService(ZELIPLMCompMetaDataService*& service) {
    using namespace standin::services;
    service = TheSessionState().metadataAvailable ? new MetaDataService : nullptr;
    return service ? S_OK : E_FAIL;
}
