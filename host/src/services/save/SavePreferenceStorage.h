#pragma once
// Where the save preferences live: one key per index of the setting repository "HXNPropagate".
#include <string>

namespace zelsave {

constexpr const char* kRepository = "HXNPropagate";

inline std::string KeyOf(int index) {
    return "SavePreference" + std::to_string(index);
}

} // namespace zelsave
