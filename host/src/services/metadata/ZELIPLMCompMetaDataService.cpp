/*
 * Ties the metadata service interface to its base and identifier, and defines its destructor.
 */
#include "ZELIPLMCompMetaDataService.h"

#include "ZELMetaClass.h"

ZEL_IMPLEMENT_INTERFACE(ZELIPLMCompMetaDataService, ZELBaseUnknown, "ZELHost", IID_ZELIPLMCompMetaDataService)

ZELIPLMCompMetaDataService::~ZELIPLMCompMetaDataService() = default;
