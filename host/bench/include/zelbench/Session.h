#pragma once
// The bench of the PLM session: the session environment service and the user-interface policies.
#include "ZELTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace zelbench {

struct Environment {
    std::string id;
    std::string name;
};

struct SessionBench {
    bool available = true; // whether PLMPSISessionHelpers::GetSessionHelpers yields the service
    std::vector<Environment> environments{
        {"HXN", "Navigation"}, {"HXNDesign", "Design"}, {"HXNProduction", "Production"}};
    std::string current = "HXN"; // the current environment's identifier; empty: none
    // Every identifier given to SetCurrentEnvironment, in order, whether it was accepted or not.
    std::vector<std::string> environmentRequests;
    // The last string given to ZELPLMUIUtilities::SetIdentificationString (UTF-8), and its type name.
    std::optional<std::string> identificationString;
    std::string identificationType;
};

// Every field may be changed at any time.
ZEL_EXPORT SessionBench& Session();
ZEL_EXPORT void ResetSession();

} // namespace zelbench
