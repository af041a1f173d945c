/*
 * Answers the identifier the object was built with; it does not look at the session again.
 */
#include "SessionEnvironment.h"

#include "ZELMetaClass.h"

namespace standin::services {

ZEL_IMPLEMENT_COMPONENT(SessionEnvironment, ZELIAdpEnvironment, "ZELHost")

HRESULT SessionEnvironment::GetIdentifier(ZELUnicodeString& text) const {
    text = ZELUnicodeString(identifier_);
    return S_OK;
}

} // namespace standin::services
