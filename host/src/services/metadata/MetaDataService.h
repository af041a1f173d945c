#pragma once
// The session's metadata service: it lists the environments of the PLM session.
#include "ZELIPLMCompMetaDataService.h"

namespace standin::services {

class MetaDataService final : public ZELIPLMCompMetaDataService {
    ZEL_DECLARE_METAOBJECT()
    MetaDataService() = default;

    HRESULT ListEnvironments(ZELListValZELString& identifiers, ZELListValZELUnicodeString& names,
                             const ZELPLMRepositoryName& repository) override;
};

} // namespace standin::services
