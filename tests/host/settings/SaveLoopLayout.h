#pragma once
// What the save loop writes: kKeys keys per repository, even keys as integers and odd ones as strings, all
// carrying the generation number; and how a reader tells a whole generation from a torn one.
#include "ZELSysSettingRepository.h"
#include "zelbench/Settings.h"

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

// A key of the writer ID (settings_save_loop --writer) that holds the last of its rounds ending as round
// does.
inline std::string WriterKey(const std::string& id, int round) {
    return id + "-" + std::to_string(round % kKeys);
}

// The generation a saved value carries, or -1 when it carries none.
inline int GenerationOf(const zelbench::SettingValue& value) {
    if (const int* number = std::get_if<int>(&value)) return *number;
    const std::string prefix = "generation ";
    if (const std::string* text = std::get_if<std::string>(&value); text && text->rfind(prefix, 0) == 0)
        return std::stoi(text->substr(prefix.size()));
    return -1;
}

constexpr int kNoGeneration = -1; // no key holds a value
constexpr int kTorn = -2;         // the keys hold different generations, or only some hold one

// The one generation that every key carries as value(key) reads it, else kNoGeneration or kTorn.
template <class Read> int WholeGeneration(Read&& value) {
    const int first = GenerationOf(value(Key(0)));
    for (int k = 1; k < kKeys; ++k)
        if (GenerationOf(value(Key(k))) != first) return kTorn;
    return first;
}

} // namespace saveloop
