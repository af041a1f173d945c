#include "PLMPSISessionHelpers.h"

#include "SessionEnvironment.h"
#include "SessionState.h"

#include <algorithm>

using standin::services::SessionEnvironment;
using standin::services::TheSessionState;

HRESULT PLMPSISessionHelpers::GetSessionHelpers(PLMPSISessionHelpers*& helpers) {
    static PLMPSISessionHelpers service;
    helpers = TheSessionState().available ? &service : nullptr;
    return helpers ? S_OK : E_FAIL;
}

HRESULT PLMPSISessionHelpers::GetCurrentEnvironment(ZELIAdpEnvironment*& environment) {
    const std::string& current = TheSessionState().current;
    // The object gets its own copy of the identifier, so a later SetCurrentEnvironment does not
    // change objects already handed out.
    environment = current.empty() ? nullptr : new SessionEnvironment(current);
    return environment ? S_OK : E_FAIL;
}

HRESULT PLMPSISessionHelpers::SetCurrentEnvironment(const ZELString& identifier) {
    zelrecords::SessionState& session = TheSessionState();
    session.environmentRequests.push_back(identifier.Str());
    const auto& environments = session.environments;
    const bool offered =
        std::any_of(environments.begin(), environments.end(),
                    [&](const zelrecords::Environment& e) { return e.id == identifier.Str(); });
    if (!offered) return E_INVALIDARG;
    session.current = identifier.Str();
    return S_OK;
}
