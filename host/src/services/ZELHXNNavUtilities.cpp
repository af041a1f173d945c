/*
 * Answers record levels from prepared answers and notes the levels set. These are two separate
 * maps, so a level that was set does not come back from GetRecordLevel.
 */
#include "ZELHXNNavUtilities.h"

#include "services/ServiceState.h"

using standin::services::RecordLevelAnswer;
using standin::services::TheServiceState;

HRESULT ZELHXNNavUtilities::GetRecordLevel(const char* name, int& level) {
    if (!name) return E_INVALIDARG;
    const auto& answers = TheServiceState().recordLevelAnswers;
    const auto found = answers.find(name);
    const RecordLevelAnswer answer = found != answers.end() ? found->second : RecordLevelAnswer{};
    // The level is written even when the result is a failure; a name without an answer gives level
    // 1 and result 0.
    level = answer.level;
    return answer.result;
}

HRESULT ZELHXNNavUtilities::SetRecordLevel(const char* name, int level) {
    if (!name) return E_INVALIDARG;
    TheServiceState().recordedLevels[name] = level;
    return S_OK;
}
