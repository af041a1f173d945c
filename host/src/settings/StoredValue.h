#pragma once
// What one key of a repository holds. Maps of values never hold the unset alternative: an unset key is
// simply absent.
#include "ZELTypes.h"

#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace zelsettings {

using Value = std::variant<std::monostate, int, std::string>;
using Values = std::map<std::string, Value>;

inline bool IsSet(const Value& value) {
    return !std::holds_alternative<std::monostate>(value);
}

// The key's value in the map, or unset.
inline Value ValueOf(const Values& values, const std::string& key) {
    const auto it = values.find(key);
    return it == values.end() ? Value{} : it->second;
}

// Sets or, for an unset value, removes the key.
inline void Assign(Values& values, const std::string& key, const Value& value) {
    if (IsSet(value))
        values[key] = value;
    else
        values.erase(key);
}

// What a repository's read answers: 1 with the integer (or the text) in out, or E_FAIL and out untouched
// when the key holds no value of that kind.
HRESULT ReadInteger(const Value& value, int& out);
HRESULT ReadText(const Value& value, std::string& out);

// A key and its new value; an unset value deletes the key.
using Change = std::pair<std::string, Value>;

// What turns before into after, key by key in key order.
std::vector<Change> ChangesBetween(const Values& before, const Values& after);

} // namespace zelsettings
