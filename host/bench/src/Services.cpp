#include "zelbench/Services.h"

#include "services/ServiceState.h"

namespace zelbench {

using standin::services::RecordLevelAnswer;
using standin::services::ServiceState;
using standin::services::TheServiceState;

EditabilityState& Editability() {
    return TheServiceState().editability;
}

void SetRecordLevel(const std::string& name, long result, int level) {
    TheServiceState().recordLevelAnswers[name] = RecordLevelAnswer{result, level};
}

std::optional<int> RecordedLevel(const std::string& name) {
    const auto& recorded = TheServiceState().recordedLevels;
    const auto found = recorded.find(name);
    // An empty result keeps a name without a recorded level apart from one recorded with level 0.
    if (found == recorded.end()) return std::nullopt;
    return found->second;
}

const std::vector<Probe>& Probes() {
    return TheServiceState().probes;
}

void ResetServices() {
    TheServiceState() = ServiceState{};
}

} // namespace zelbench
