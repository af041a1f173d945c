/*
 * Layers a session's own setting values over the administrator's and keeps edits in memory until
 * they are saved. Edits go to working_, mark_ is the state that Rollback returns to, and saved_
 * mirrors the own store, while admin_ and locks_ mirror the administrator store. Sync reloads them
 * when the session's generation moves on, so it has to run before they are used. Lock, Unlock and
 * SetAdminValue write to the administrator store at once, without waiting for Save.
 */
#include "ZELRepositoryState.h"

#include "SettingSession.h"

using zelsettings::SettingSession;
using zelsettings::Table;
using zelsettings::Value;
using zelsettings::Values;

void ZELRepositoryState::Sync() {
    SettingSession& session = SettingSession::Instance();
    // As long as the generation stands, the edits in memory live on; a new one drops those not
    // saved, committed or not.
    if (generation_ == session.Generation()) return;
    zelsettings::SettingStore& own = session.OwnStore();
    zelsettings::SettingStore* admin = session.AdminStore();
    saved_ = own.Load(Table::Setting, repository_);
    admin_ = admin ? admin->Load(Table::Setting, repository_) : Values{};
    locks_ = admin ? admin->Locks(repository_) : std::set<std::string>{};
    working_ = mark_ = saved_;
    adminSession_ = session.AdminMode();
    // Recorded last, so that a load that throws leaves the old generation and the next call loads
    // again.
    generation_ = session.Generation();
}

// In a user session the user's value wins unless the key is locked: own 5 and administrator 3 read
// as 5, or as 3 under a lock. An administrator session sees the own values alone, with no
// fallback.
Value ZELRepositoryState::Effective(const Values& own, const std::string& key) const {
    if (adminSession_) return zelsettings::ValueOf(own, key);
    if (locks_.count(key)) return zelsettings::ValueOf(admin_, key);
    const Value value = zelsettings::ValueOf(own, key);
    return zelsettings::IsSet(value) ? value : zelsettings::ValueOf(admin_, key);
}

Value ZELRepositoryState::Read(const std::string& key) {
    Sync();
    return Effective(working_, key);
}

Value ZELRepositoryState::ReadCommitted(const std::string& key) {
    Sync();
    return Effective(mark_, key);
}

HRESULT ZELRepositoryState::Write(const std::string& key, const Value& value) {
    Sync();
    // A refused write leaves working_ as it was; an administrator session may change locked keys.
    if (!adminSession_ && locks_.count(key)) return E_FAIL;
    zelsettings::Assign(working_, key, value);
    return S_OK;
}

bool ZELRepositoryState::Locked(const std::string& key) {
    Sync();
    return locks_.count(key) != 0;
}

void ZELRepositoryState::Commit() {
    Sync();
    mark_ = working_;
}

void ZELRepositoryState::Rollback() {
    Sync();
    working_ = mark_;
}

void ZELRepositoryState::Save() {
    Sync();
    // It is working_ that gets saved, whether or not it was committed.
    const auto changes =
        SettingSession::Instance().OwnStore().SaveChanges(Table::Setting, repository_, saved_, working_);
    // admin_ follows what was just stored, or a later reset in this session would bring back the
    // older values.
    if (adminSession_)
        for (const auto& [key, value] : changes)
            zelsettings::Assign(admin_, key, value);
}

void ZELRepositoryState::ResetToAdminValues(const std::vector<std::string>* keys) {
    Sync();
    if (!keys) {
        // A user without values of their own reads the administrator's.
        working_ = adminSession_ ? admin_ : Values{};
        return;
    }
    // In a user session this erases the user's value, so that the administrator's shows through;
    // keys not listed keep their edits.
    for (const std::string& key : *keys)
        zelsettings::Assign(working_, key, adminSession_ ? zelsettings::ValueOf(admin_, key) : Value{});
}

void ZELRepositoryState::AdminStoreHolds(const std::string& key, const Value& value) {
    zelsettings::Assign(admin_, key, value);
    // Without this, the next save would compare working_ with a value that the store no longer
    // holds.
    if (adminSession_) zelsettings::Assign(saved_, key, value);
}

void ZELRepositoryState::Lock(const std::string& key) {
    Sync();
    // When the administrator has no value yet, the one in effect now, unsaved edits included, is
    // offered for the lock to hold; otherwise an unset value is passed.
    const Value valueIfNone = zelsettings::IsSet(zelsettings::ValueOf(admin_, key)) ? Value{} : Read(key);
    const Value stored = SettingSession::Instance().WritableAdminStore().Lock(repository_, key, valueIfNone);
    // Memory follows the store, so a store call that throws leaves locks_ and admin_ unchanged.
    locks_.insert(key);
    AdminStoreHolds(key, stored);
}

void ZELRepositoryState::Unlock(const std::string& key) {
    Sync();
    SettingSession::Instance().WritableAdminStore().Unlock(repository_, key);
    locks_.erase(key);
}

Value ZELRepositoryState::AdminValue(const std::string& key) {
    Sync();
    return zelsettings::ValueOf(admin_, key);
}

void ZELRepositoryState::SetAdminValue(const std::string& key, const Value& value) {
    Sync();
    SettingSession::Instance().WritableAdminStore().Apply(Table::Setting, repository_, {{key, value}});
    AdminStoreHolds(key, value);
    // The value goes to mark_ as well, so that a rollback does not undo what the store already
    // holds.
    if (adminSession_) {
        zelsettings::Assign(working_, key, value);
        zelsettings::Assign(mark_, key, value);
    }
}

Value ZELRepositoryState::Saved(const std::string& key) {
    Sync();
    return SettingSession::Instance().OwnStore().Read(Table::Setting, repository_, key);
}

std::vector<std::string> ZELRepositoryState::Keys() {
    Sync();
    // Starting from the locks lists a locked key even when it has no value. The set also drops
    // duplicates and sorts the keys.
    std::set<std::string> candidates(locks_);
    for (const auto& entry : working_)
        candidates.insert(entry.first);
    if (!adminSession_)
        for (const auto& entry : admin_)
            candidates.insert(entry.first);
    std::vector<std::string> keys;
    for (const std::string& key : candidates)
        if (locks_.count(key) || zelsettings::IsSet(Effective(working_, key))) keys.push_back(key);
    return keys;
}
