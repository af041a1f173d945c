/*
 * Serves a preference repository from memory: reads and writes touch only the working copy, and
 * Save sends its differences from the saved copy to the user store. The session's generation
 * number decides when both copies are stale.
 */
#include "PreferenceState.h"

#include "SettingSession.h"

namespace standin::settings {

void PreferenceState::Sync() {
    SettingSession& session = SettingSession::Instance();
    if (generation_ == session.Generation()) return;
    // Replaces both copies, so working changes not yet saved are lost once the generation has
    // moved.
    working_ = saved_ = session.UserStore().Load(Table::Preference, repository_);
    generation_ = session.Generation();
}

SettingValue PreferenceState::Read(const std::string& key) {
    Sync();
    return ValueOf(working_, key);
}

void PreferenceState::Write(const std::string& key, const SettingValue& value) {
    Sync();
    Assign(working_, key, value);
}

void PreferenceState::Save() {
    Sync();
    SettingSession::Instance().UserStore().SaveChanges(Table::Preference, repository_, saved_, working_);
}

SettingValue PreferenceState::Saved(const std::string& key) {
    Sync();
    return SettingSession::Instance().UserStore().Read(Table::Preference, repository_, key);
}

std::vector<std::string> PreferenceState::Keys() {
    Sync();
    std::vector<std::string> keys;
    for (const auto& entry : working_)
        keys.push_back(entry.first);
    return keys;
}

} // namespace standin::settings
