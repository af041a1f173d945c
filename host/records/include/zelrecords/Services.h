#pragma once
// The records of the host services that the host and its bench share: the editability manager's answers and
// what it received, and the usage probes.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zelrecords {

// The editability manager as the plug-in sees it. Every field may be changed at any time.
struct EditabilityState {
    bool available = true; // whether ZELEditabilityManager::Get() yields a manager
    // What GetEditabilityConfigurationFromSettings yields; unset: derived from the working copy of
    // "JR4HXNNOpen" (1 unless "HXNNOpenEditabilityMode" is 1, else 3, 4, 2 or 6 for the first of
    // "HXNNOpenForbidEditionMode", "HXNNOpenWarnPessEditionMode", "HXNNOpenWarningEditionMode",
    // "HXNNOpenWarnOpportEditionMode" that is 1, else 1).
    std::optional<int> fromSettings;
    bool fromSettingsFails = false; // GetEditabilityConfigurationFromSettings fails, output untouched
    int running = 1;                // the running configuration
    std::vector<int> applied;       // every value given to SetEditabilityConfiguration, in order
    char lockChar = 'V';            // what GetLock yields
    bool locked = false;            // set by Lock(), cleared by Unlock()
};

// One usage probe as its five strings in UTF-8.
using Probe = std::array<std::string, 5>;

} // namespace zelrecords
