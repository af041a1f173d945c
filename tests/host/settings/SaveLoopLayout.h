#pragma once
// What the save loop writes: kKeys keys per repository, even keys as integers and odd ones as strings, all
// carrying the generation number.
#include "ZELSysSettingRepository.h"

#include <string>
#include <vector>

namespace saveloop {

constexpr int kKeys = 16;

inline std::vector<std::string> RepositoryNames() {
    return {"CrashFirst", "CrashSecond"};
}

inline std::string Key(int k) {
    return "key" + std::to_string(k);
}

inline void WriteGeneration(ZELSysSettingRepository& repository, int k, int generation) {
    if (k % 2 == 0) {
        repository.WriteAttr(Key(k).c_str(), &generation, 1);
    } else {
        const ZELString text("generation " + std::to_string(generation));
        repository.WriteAttr(Key(k).c_str(), &text);
    }
}

} // namespace saveloop
