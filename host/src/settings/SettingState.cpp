#include "SettingState.h"

#include "SettingSession.h"

namespace standin::settings {

void SettingState::Sync() {
    SettingSession& session = SettingSession::Instance();
    if (generation_ == session.Generation()) return;
    SettingStore& own = session.OwnStore();
    SettingStore* admin = session.AdminStore();
    saved_ = own.Load(Table::Setting, repository_);
    admin_ = admin ? admin->Load(Table::Setting, repository_) : Values{};
    locks_ = admin ? admin->Locks(repository_) : std::set<std::string>{};
    working_ = mark_ = saved_;
    adminSession_ = session.AdminMode();
    generation_ = session.Generation();
}

SettingValue SettingState::Effective(const Values& own, const std::string& key) const {
    if (adminSession_) return ValueOf(own, key);
    if (locks_.count(key)) return ValueOf(admin_, key);
    const SettingValue value = ValueOf(own, key);
    return IsSet(value) ? value : ValueOf(admin_, key);
}

SettingValue SettingState::Read(const std::string& key) {
    Sync();
    return Effective(working_, key);
}

SettingValue SettingState::ReadCommitted(const std::string& key) {
    Sync();
    return Effective(mark_, key);
}

HRESULT SettingState::Write(const std::string& key, const SettingValue& value) {
    Sync();
    if (!adminSession_ && locks_.count(key)) return E_FAIL;
    Assign(working_, key, value);
    return S_OK;
}

bool SettingState::Locked(const std::string& key) {
    Sync();
    return locks_.count(key) != 0;
}

void SettingState::Commit() {
    Sync();
    mark_ = working_;
}

void SettingState::Rollback() {
    Sync();
    working_ = mark_;
}

void SettingState::Save() {
    Sync();
    const auto changes =
        SettingSession::Instance().OwnStore().SaveChanges(Table::Setting, repository_, saved_, working_);
    if (adminSession_)
        for (const auto& [key, value] : changes)
            Assign(admin_, key, value);
}

void SettingState::ResetToAdminValues(const std::vector<std::string>* keys) {
    Sync();
    if (!keys) {
        // A user without values of their own reads the administrator's.
        working_ = adminSession_ ? admin_ : Values{};
        return;
    }
    for (const std::string& key : *keys)
        Assign(working_, key, adminSession_ ? ValueOf(admin_, key) : SettingValue{});
}

void SettingState::AdminStoreHolds(const std::string& key, const SettingValue& value) {
    Assign(admin_, key, value);
    if (adminSession_) Assign(saved_, key, value);
}

void SettingState::Lock(const std::string& key) {
    Sync();
    const SettingValue valueIfNone = IsSet(ValueOf(admin_, key)) ? SettingValue{} : Read(key);
    const SettingValue stored =
        SettingSession::Instance().WritableAdminStore().Lock(repository_, key, valueIfNone);
    locks_.insert(key);
    AdminStoreHolds(key, stored);
}

void SettingState::Unlock(const std::string& key) {
    Sync();
    SettingSession::Instance().WritableAdminStore().Unlock(repository_, key);
    locks_.erase(key);
}

SettingValue SettingState::AdminValue(const std::string& key) {
    Sync();
    return ValueOf(admin_, key);
}

void SettingState::SetAdminValue(const std::string& key, const SettingValue& value) {
    Sync();
    SettingSession::Instance().WritableAdminStore().Apply(Table::Setting, repository_, {{key, value}});
    AdminStoreHolds(key, value);
    if (adminSession_) {
        Assign(working_, key, value);
        Assign(mark_, key, value);
    }
}

SettingValue SettingState::Saved(const std::string& key) {
    Sync();
    return SettingSession::Instance().OwnStore().Read(Table::Setting, repository_, key);
}

std::vector<std::string> SettingState::Keys() {
    Sync();
    std::set<std::string> candidates(locks_);
    for (const auto& entry : working_)
        candidates.insert(entry.first);
    if (!adminSession_)
        for (const auto& entry : admin_)
            candidates.insert(entry.first);
    std::vector<std::string> keys;
    for (const std::string& key : candidates)
        if (locks_.count(key) || IsSet(Effective(working_, key))) keys.push_back(key);
    return keys;
}

} // namespace standin::settings
