#include "SettingState.h"

#include "KeyDefaults.h"
#include "SettingSession.h"

#include <iterator>
#include <utility>

namespace standin::settings {

void SettingState::Sync() {
    SettingSession& session = SettingSession::Instance();
    if (generation_ == session.Generation()) return;
    SettingStore& own = session.OwnStore();
    SettingStore* admin = session.AdminStore();
    saved_ = own.Load(Table::Setting, repository_);
    admin_ = admin ? admin->Load(Table::Setting, repository_) : Values{};
    locks_ = admin ? admin->Locks(repository_) : KeySet{};
    working_ = mark_ = saved_;
    sinceMark_.clear();
    unsaved_.clear();
    unsavedAtMark_.clear();
    refused_.clear();
    withoutOwnValue_.clear();
    adminSession_ = session.AdminMode();
    generation_ = session.Generation();
}

SettingValue SettingState::Effective(const Values& own, std::string_view key) const {
    if (adminSession_) return ValueOf(own, key);
    if (locks_.count(key)) return ValueOf(admin_, key);
    const SettingValue value = ValueOf(own, key);
    return IsSet(value) ? value : ValueOf(admin_, key);
}

SettingValue SettingState::Read(std::string_view key) {
    Sync();
    return Effective(working_, key);
}

SettingValue SettingState::ReadCommitted(const std::string& key) {
    Sync();
    return Effective(mark_, key);
}

HRESULT SettingState::Write(const std::string& key, const SettingValue& value) {
    Sync();
    if (SettingSession::Instance().RefusesText(repository_, key, value)) return E_INVALIDARG;
    if (!adminSession_ && locks_.count(key)) {
        // Writing back the value that the lock imposes loses nothing.
        if (value != Effective(working_, key)) refused_.insert(key);
        return E_FAIL;
    }
    SetWorking(key, value);
    return S_OK;
}

bool SettingState::Locked(const std::string& key) {
    Sync();
    return locks_.count(key) != 0;
}

void SettingState::Commit() {
    Sync();
    for (const std::string& key : std::exchange(sinceMark_, {}))
        Assign(mark_, key, ValueOf(working_, key));
    unsavedAtMark_ = unsaved_;
    if (!refused_.empty())
        SettingSession::Instance().ReportRefusedWrites(repository_, std::exchange(refused_, {}));
}

void SettingState::Rollback() {
    Sync();
    for (const std::string& key : std::exchange(sinceMark_, {}))
        Assign(working_, key, ValueOf(mark_, key));
    unsaved_ = unsavedAtMark_;
    refused_.clear();
}

SettingValue SettingState::ToSave(const std::string& key) const {
    const SettingValue value = ValueOf(working_, key);
    // A key that held a value of the user's all along keeps one.
    if (adminSession_ || (IsSet(ValueOf(saved_, key)) && !withoutOwnValue_.count(key))) return value;
    const SettingValue admin = ValueOf(admin_, key);
    const SettingValue inherited = IsSet(admin) ? admin : KeyDefaults::Instance().Of(repository_, key);
    return value == inherited ? SettingValue{} : value;
}

void SettingState::Save() {
    Sync();
    Values toSave;
    for (const std::string& key : unsaved_)
        Assign(toSave, key, ToSave(key));
    const auto held =
        SettingSession::Instance().OwnStore().SaveKeys(Table::Setting, repository_, unsaved_, toSave, saved_);
    for (const auto& [key, value] : held) {
        // A mark that the working copy stood at follows it to what the store holds; another one is what a
        // rollback returns to, and must reach the store at the next save.
        if (ValueOf(mark_, key) == ValueOf(working_, key)) Assign(mark_, key, value);
        if (ValueOf(mark_, key) == value)
            unsavedAtMark_.erase(key);
        else
            unsavedAtMark_.insert(key);
        Assign(working_, key, value);
        Assign(saved_, key, value);
        if (adminSession_) Assign(admin_, key, value);
    }
    unsaved_.clear();
    withoutOwnValue_.clear();
}

void SettingState::ResetToAdminValues(const std::vector<std::string>* keys) {
    Sync();
    const auto reset = [&](const std::string& key) {
        SetWorking(key, adminSession_ ? ValueOf(admin_, key) : SettingValue{});
    };
    if (keys) {
        for (const std::string& key : *keys)
            reset(key);
        return;
    }
    // A user without values of their own reads the administrator's.
    std::set<std::string> every;
    for (const Values* level : {&working_, &saved_, &admin_})
        for (const auto& entry : *level)
            every.insert(entry.first);
    for (const std::string& key : every)
        reset(key);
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
    if (SettingSession::Instance().RefusesText(repository_, key, value)) return;
    SettingSession::Instance().WritableAdminStore().Apply(Table::Setting, repository_, {{key, value}});
    AdminStoreHolds(key, value);
    if (adminSession_) {
        // The session's own store now holds the key as its working copy and mark do.
        Assign(working_, key, value);
        Assign(mark_, key, value);
        unsaved_.erase(key);
        unsavedAtMark_.erase(key);
    }
}

SettingValue SettingState::Saved(const std::string& key) {
    Sync();
    return SettingSession::Instance().OwnStore().Read(Table::Setting, repository_, key);
}

void SettingState::NoteReceivedWrite(const std::string& key) {
    if (!SettingSession::Instance().RecordsWrites()) return;
    if (receivedWrites_.size() == kRecordedWrites) receivedWrites_.pop_front();
    receivedWrites_.push_back(key);
}

std::vector<std::string> SettingState::TakeReceivedWrites() {
    std::vector<std::string> writes(std::make_move_iterator(receivedWrites_.begin()),
                                    std::make_move_iterator(receivedWrites_.end()));
    receivedWrites_.clear();
    return writes;
}

std::vector<std::string> SettingState::Keys() {
    Sync();
    KeySet candidates(locks_);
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
