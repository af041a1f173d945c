#pragma once
// The records of the PLM session that the host and its bench share: the session environment service and the
// user-interface policies.
#include <optional>
#include <string>
#include <vector>

namespace zelrecords {

struct Environment {
    std::string id;
    std::string name;
};

// Every field may be changed at any time.
struct SessionState {
    bool available = true; // whether PLMPSISessionHelpers::GetSessionHelpers yields the service
    std::vector<Environment> environments{
        {"HXN", "Navigation"}, {"HXNDesign", "Design"}, {"HXNProduction", "Production"}};
    std::string current = "HXN"; // the current environment's identifier; empty: none
    // Every identifier given to SetCurrentEnvironment, in order, whether it was accepted or not.
    std::vector<std::string> environmentRequests;
    // The last string given to ZELPLMUIUtilities::SetIdentificationString (UTF-8), and its type name.
    std::optional<std::string> identificationString;
    std::string identificationType;
    // What PLMManageContext answers: team behaviour, and whether the session has an imposed context.
    bool teamBehavior = false;
    bool imposedContext = false;
    // Whether ZELPLMComponentServices::GetMetaDataService yields the metadata service, and whether its
    // ListEnvironments fails; it lists the environments above.
    bool metadataAvailable = true;
    bool listFails = false;
    // What ZELPLMUIUtilities::GetAttributesToShowPolicy yields (UTF-8); unset: the saved
    // "HXNShowAttributesString" of "HXNIdentificationSettingDlg", empty without one.
    std::optional<std::string> attributesToShowPolicy;
};

} // namespace zelrecords
