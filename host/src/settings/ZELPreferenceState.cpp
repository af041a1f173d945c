/*
 * Holds a repository's preferences in memory between its callers and the session's user store. The
 * methods here sync first, so they work on the values of the session's current generation. Write
 * changes working_ alone, and Save hands the store both maps so that it can write their
 * difference.
 */
#include "ZELPreferenceState.h"

#include "SettingSession.h"

using zelsettings::SettingSession;
using zelsettings::Table;
using zelsettings::Value;

void ZELPreferenceState::Sync() {
    SettingSession& session = SettingSession::Instance();
    // A new generation replaces both maps, unsaved edits included. It is recorded after the load,
    // so a load that throws is tried again by the next call.
    if (generation_ == session.Generation()) return;
    working_ = saved_ = session.UserStore().Load(Table::Preference, repository_);
    generation_ = session.Generation();
}

Value ZELPreferenceState::Read(const std::string& key) {
    Sync();
    return zelsettings::ValueOf(working_, key);
}

void ZELPreferenceState::Write(const std::string& key, const Value& value) {
    Sync();
    zelsettings::Assign(working_, key, value);
}

void ZELPreferenceState::Save() {
    Sync();
    SettingSession::Instance().UserStore().SaveChanges(Table::Preference, repository_, saved_, working_);
}

// Asks the store itself, so an unsaved edit does not show.
Value ZELPreferenceState::Saved(const std::string& key) {
    Sync();
    return SettingSession::Instance().UserStore().Read(Table::Preference, repository_, key);
}

std::vector<std::string> ZELPreferenceState::Keys() {
    Sync();
    std::vector<std::string> keys;
    for (const auto& entry : working_)
        keys.push_back(entry.first);
    return keys;
}
