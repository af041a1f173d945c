#pragma once
// Where the save preferences live: one key per index of the setting repository "HXNPropagate".
#include <string>

namespace standin::services {

constexpr const char* kSavePreferenceRepository = "HXNPropagate";

inline std::string SavePreferenceKey(int index) {
    return "SavePreference" + std::to_string(index);
}

} // namespace standin::services
