#include "MetaDataService.h"

#include "ZELMetaClass.h"
#include "services/session/SessionState.h"

namespace standin::services {

ZEL_IMPLEMENT_COMPONENT(MetaDataService, ZELIPLMCompMetaDataService, "ZELHost")

// This host has one repository: every name lists the session's environments.
HRESULT MetaDataService::ListEnvironments(ZELListValZELString& identifiers, ZELListValZELUnicodeString& names,
                                          const ZELPLMRepositoryName& /*repository*/) {
    identifiers.RemoveAll();
    names.RemoveAll();
    const zelrecords::SessionState& session = TheSessionState();
    if (session.listFails) return E_FAIL;
    for (const zelrecords::Environment& environment : session.environments) {
        identifiers.Append(ZELString(environment.id));
        names.Append(ZELUnicodeString(environment.name));
    }
    return S_OK;
}

} // namespace standin::services
