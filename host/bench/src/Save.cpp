#include "zelbench/Save.h"

#include "services/save/SavePreferenceStorage.h"
#include "services/save/SaveState.h"

namespace zelbench {

using standin::services::kSavePreferenceRepository;
using standin::services::TheSaveState;

SaveState& SaveServices() {
    return TheSaveState();
}

void ResetSaveServices() {
    TheSaveState() = SaveState{};
}

std::string SavePreferenceRepository() {
    return kSavePreferenceRepository;
}

std::string SavePreferenceKey(int index) {
    return standin::services::SavePreferenceKey(index);
}

SettingValue SavePreference(int index) {
    if (!HasRepository(kSavePreferenceRepository)) return {};
    return Repository(kSavePreferenceRepository).Get(SavePreferenceKey(index));
}

bool SetSavePreference(int index, const SettingValue& value) {
    return HasRepository(kSavePreferenceRepository) &&
           Repository(kSavePreferenceRepository).Set(SavePreferenceKey(index), value);
}

} // namespace zelbench
