#pragma once
// The levels of one setting repository in this session: the working copy, its mark, the state last
// loaded from or saved to the session's own store, and the administrator's values and locks.
//
// In a user session a locked key reads the administrator value and refuses writes, and a key the user has
// not set reads the administrator value. In an administrator session the session's own values are the
// administrator store's, and locks do not stop its writes. Every operation first reloads from the stores
// when the session changed since the last load; store failures are thrown as zelrecords::StoreError.
#include "StoredValue.h"
#include "ZELString.h"
#include "ZELTypes.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace standin::settings {

class SettingState {
public:
    explicit SettingState(const std::string& name) : name_(name), repository_(name) {}
    const ZELString& Name() const { return name_; }

    SettingValue Read(const std::string& key);
    SettingValue ReadCommitted(const std::string& key);
    // E_FAIL, and nothing changed, when the key is locked in a user session; an unset value removes.
    HRESULT Write(const std::string& key, const SettingValue& value);
    bool Locked(const std::string& key);

    void Commit();
    void Rollback();
    // Writes the keys changed since the last load or save, in one transaction.
    void Save();
    // Every key (or the listed ones) back to its administrator value, or unset without one.
    void ResetToAdminValues(const std::vector<std::string>* keys);

    // These act on the administrator store at once, whatever the session. Locking a key that has no
    // administrator value makes its current value the administrator value.
    void Lock(const std::string& key);
    void Unlock(const std::string& key);
    SettingValue AdminValue(const std::string& key);
    void SetAdminValue(const std::string& key, const SettingValue& value);

    // The session's own store file, read now.
    SettingValue Saved(const std::string& key);
    // Keys holding a value or a lock, sorted.
    std::vector<std::string> Keys();

    // What the host received: the key of every WriteAttr call, refused or not, in order. Kept for the bench
    // until it takes them or the settings are reset.
    void NoteReceivedWrite(const std::string& key) { receivedWrites_.push_back(key); }
    std::vector<std::string> TakeReceivedWrites() { return std::exchange(receivedWrites_, {}); }

private:
    void Sync();
    SettingValue Effective(const Values& own, const std::string& key) const;
    // The administrator store now holds value for key; in an administrator session that is also the saved
    // state of the session's own values.
    void AdminStoreHolds(const std::string& key, const SettingValue& value);

    ZELString name_;
    std::string repository_;
    unsigned generation_ = 0;
    bool adminSession_ = false;
    Values working_;
    Values mark_;
    Values saved_;
    Values admin_;
    std::set<std::string> locks_;
    std::vector<std::string> receivedWrites_;
};

} // namespace standin::settings
