#include "PreferenceState.h"

#include "SettingSession.h"

namespace standin::settings {

void PreferenceState::Sync() {
    SettingSession& session = TheSettingSession();
    if (generation_ == session.Generation()) return;
    working_ = saved_ = session.UserStore().Load(Table::Preference, repository_);
    unsaved_.clear();
    generation_ = session.Generation();
}

SettingValue PreferenceState::Read(const std::string& key) {
    Sync();
    return ValueOf(working_, key);
}

bool PreferenceState::Write(const std::string& key, const SettingValue& value) {
    Sync();
    if (TheSettingSession().RefusesText(repository_, key, value)) return false;
    Assign(working_, key, value);
    unsaved_.insert(key);
    return true;
}

void PreferenceState::Save() {
    Sync();
    for (const auto& [key, value] : TheSettingSession().UserStore().SaveKeys(Table::Preference, repository_,
                                                                             unsaved_, working_, saved_)) {
        Assign(working_, key, value);
        Assign(saved_, key, value);
    }
    unsaved_.clear();
}

SettingValue PreferenceState::Saved(const std::string& key) {
    Sync();
    return TheSettingSession().UserStore().Read(Table::Preference, repository_, key);
}

std::vector<std::string> PreferenceState::Keys() {
    Sync();
    std::vector<std::string> keys;
    for (const auto& entry : working_)
        keys.push_back(entry.first);
    return keys;
}

} // namespace standin::settings
