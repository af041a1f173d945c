#include "zelbench/Save.h"

#include "services/save/SavePreferenceStorage.h"
#include "services/save/SaveState.h"

namespace zelbench {

SaveBench& SaveServices() {
    return TheSaveState();
}

void ResetSaveServices() {
    TheSaveState() = SaveBench{};
}

std::string SavePreferenceRepository() {
    return zelsave::kRepository;
}

std::string SavePreferenceKey(int index) {
    return zelsave::KeyOf(index);
}

SettingValue SavePreference(int index) {
    if (!HasRepository(zelsave::kRepository)) return {};
    return Repository(zelsave::kRepository).Get(zelsave::KeyOf(index));
}

bool SetSavePreference(int index, const SettingValue& value) {
    return HasRepository(zelsave::kRepository) &&
           Repository(zelsave::kRepository).Set(zelsave::KeyOf(index), value);
}

} // namespace zelbench
