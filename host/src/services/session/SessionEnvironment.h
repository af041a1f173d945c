#pragma once
// The session's environment object: an identifier, fixed when the service hands it out.
#include "ZELIAdpEnvironment.h"

#include <string>

namespace standin::services {

class SessionEnvironment final : public ZELIAdpEnvironment {
    ZEL_DECLARE_METAOBJECT()
    explicit SessionEnvironment(std::string identifier) : identifier_(std::move(identifier)) {}

    HRESULT GetIdentifier(ZELUnicodeString& text) const override;

private:
    std::string identifier_;
};

} // namespace standin::services
