#pragma once
// The bench of the host services: the editability manager, record levels and usage probes. Tests and
// zelhost configure the answers here and read back what the plug-in handed to the services.
#include "ZELTypes.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zelbench {

// The editability manager as the plug-in sees it. Every field may be changed at any time.
struct EditabilityBench {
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

ZEL_EXPORT EditabilityBench& Editability();

// What GetRecordLevel(name, level) answers from now on: its result and the level it yields.
ZEL_EXPORT void SetRecordLevel(const std::string& name, long result, int level);
// What SetRecordLevel last stored for name, if anything.
ZEL_EXPORT std::optional<int> RecordedLevel(const std::string& name);

// The usage probes received so far, in order, each as its five strings in UTF-8.
using Probe = std::array<std::string, 5>;
ZEL_EXPORT const std::vector<Probe>& Probes();

// Every service above back to its defaults: a manager available, derived from the settings, running 1,
// nothing applied, lock character 'V', unlocked; record levels answering 0 with level 1, none recorded;
// no probes.
ZEL_EXPORT void ResetServices();

} // namespace zelbench
