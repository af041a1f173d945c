/*
 * Reads a stored value as one of its two kinds and works out the changes that turn one map of
 * values into another.
 */
#include "StoredValue.h"

namespace standin::settings {

HRESULT ReadInteger(const SettingValue& value, int& out) {
    const int* number = std::get_if<int>(&value);
    if (!number) return E_FAIL;
    out = *number;
    return 1;
}

HRESULT ReadText(const SettingValue& value, std::string& out) {
    const std::string* text = std::get_if<std::string>(&value);
    if (!text) return E_FAIL;
    out = *text;
    return 1;
}

// Walks both sorted maps in step, so the changes come out in key order: {a=1, b=2} against {b=3,
// c=4} gives a unset, b=3, c=4. Equal values give no change.
std::vector<Change> ChangesBetween(const Values& before, const Values& after) {
    std::vector<Change> changes;
    auto old = before.begin();
    auto now = after.begin();
    while (old != before.end() || now != after.end()) {
        if (now == after.end() || (old != before.end() && old->first < now->first)) {
            changes.emplace_back(old->first, SettingValue{});
            ++old;
        } else if (old == before.end() || now->first < old->first) {
            changes.push_back(*now);
            ++now;
        } else {
            if (old->second != now->second) changes.push_back(*now);
            ++old, ++now;
        }
    }
    return changes;
}

} // namespace standin::settings
