#pragma once
// What one key of a repository holds. Maps of values never hold the unset alternative: an unset key is
// simply absent.
#include "ZELTypes.h"
#include "zelrecords/Settings.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace standin::settings {

using zelrecords::SettingValue;
// Both looked up by any text, so that a key given as a C string is not copied for a lookup.
using Values = std::map<std::string, SettingValue, std::less<>>;
using KeySet = std::set<std::string, std::less<>>;

inline bool IsSet(const SettingValue& value) {
    return !std::holds_alternative<std::monostate>(value);
}

// The key's value in the map, or unset.
inline SettingValue ValueOf(const Values& values, std::string_view key) {
    const auto it = values.find(key);
    return it == values.end() ? SettingValue{} : it->second;
}

// Sets or, for an unset value, removes the key.
inline void Assign(Values& values, const std::string& key, const SettingValue& value) {
    if (IsSet(value))
        values[key] = value;
    else
        values.erase(key);
}

// What a repository's read answers: 1 with the integer (or the text) in out, or E_FAIL and out untouched
// when the key holds no value of that kind.
HRESULT ReadInteger(const SettingValue& value, int& out);
HRESULT ReadText(const SettingValue& value, std::string& out);

// Whether a store may take the value: an integer, unset, or text that is UTF-8.
bool Storable(const SettingValue& value);

// A key and its new value; an unset value deletes the key.
using Change = std::pair<std::string, SettingValue>;

} // namespace standin::settings
