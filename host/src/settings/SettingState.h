#pragma once
// The levels of one setting repository in this session: the working copy, its mark, the state last
// loaded from or saved to the session's own store, and the administrator's values and locks.
//
// The stores are read key by key: a key is loaded when the session first uses it (KeyLevel.h), and a walk
// of every key reads the stores a page at a time, so that neither a read nor a save nor a listing holds
// more of a repository than the keys it uses.
//
// A save writes what changed: each key written since the last save (and not rolled back) whose value now
// differs from the one the session loaded or last saved. A write of the value a key already has is no change,
// so that writing back a stale value never undoes another session's save; and in a user session a key
// without a value of the user's (or one unset or reset since the last save) that is written with the value
// it inherits (the administrator's, else the schema's default) stays without one, so that it keeps
// following the administrator. Afterwards the session's values of every key written are what the store
// holds.
//
// In a user session a locked key reads the administrator value and refuses writes, and a key the user has
// not set reads the administrator value. In an administrator session the session's own values are the
// administrator store's, and locks do not stop its writes. Every operation first reloads from the stores
// when the session changed since the last load; store failures are thrown as zelrecords::StoreError.
#include "KeyLevel.h"
#include "StoredValue.h"
#include "ZELString.h"
#include "ZELTypes.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace standin::settings {

class SettingState {
public:
    explicit SettingState(const std::string& name) : name_(name), repository_(name) {}
    const ZELString& Name() const { return name_; }

    SettingValue Read(std::string_view key);
    SettingValue ReadCommitted(const std::string& key);
    // E_FAIL, and nothing changed, when the key is locked in a user session; an unset value removes. A
    // refused write that would have changed the value is told by the next commit. E_INVALIDARG, reported and
    // nothing changed, for text that is not UTF-8.
    HRESULT Write(const std::string& key, const SettingValue& value);
    bool Locked(const std::string& key);

    // Marks the working copy; the writes refused since the last commit or rollback are reported, as left out.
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
    // visit(state) for every key that some level holds (a value, a lock, or a use of this session's), in
    // key order; the stores are read a page at a time and nothing of them is kept.
    void ForEachKey(const std::function<void(const zelrecords::KeyState&)>& visit);

    // What the host received while the bench records it (SettingSession::RecordWrites): the key of every
    // WriteAttr call, refused or not, in order, the last kRecordedWrites of them. Kept until the bench takes
    // them or the settings are reset.
    static constexpr std::size_t kRecordedWrites = 10000;
    void NoteReceivedWrite(const std::string& key);
    std::vector<std::string> TakeReceivedWrites();

private:
    void Sync();
    // The key's levels, each loaded on first use.
    SettingValue SavedOf(std::string_view key);
    SettingValue AdminOf(std::string_view key);
    bool LockedOf(std::string_view key);
    SettingValue WorkingOf(std::string_view key) { return working_.Or(key, SavedOf(key)); }
    SettingValue MarkOf(std::string_view key) { return mark_.Or(key, SavedOf(key)); }
    // What a read gives, own being the working copy's value (or the mark's).
    SettingValue EffectiveOf(const SettingValue& own, bool locked, const SettingValue& admin) const;
    SettingValue Effective(const SettingValue& own, std::string_view key) {
        return EffectiveOf(own, LockedOf(key), AdminOf(key));
    }
    // What the session's own store should hold for a key written since the last save.
    SettingValue ToSave(const std::string& key);
    // The session's own store holds value for key: the working copy and the mark keep what they hold.
    void SavedHolds(const std::string& key, const SettingValue& value);
    // The administrator store now holds value for key; in an administrator session that is also the saved
    // state of the session's own values.
    void AdminStoreHolds(const std::string& key, const SettingValue& value);
    // The key's working value was written: the next save writes it if it differs from the saved one.
    void Unsaved(const std::string& key) { unsaved_.insert(key); }
    // Sets the key's working value, which the next save compares and the next commit or rollback settles.
    void SetWorking(const std::string& key, const SettingValue& value) {
        if (!IsSet(value) || !IsSet(WorkingOf(key))) withoutOwnValue_.insert(key);
        working_.Set(key, value);
        sinceMark_.insert(key);
        Unsaved(key);
    }

    ZELString name_;
    std::string repository_;
    unsigned generation_ = 0;
    bool adminSession_ = false;
    // The working copy and the mark hold the keys written since the load; any other key stands as saved.
    KeyLevel<SettingValue> working_;
    KeyLevel<SettingValue> mark_;
    KeyLevel<SettingValue> saved_;
    KeyLevel<SettingValue> admin_;
    KeyLevel<bool> locked_;
    std::set<std::string> sinceMark_;       // written since the last commit or rollback
    std::set<std::string> unsaved_;         // written since the last save, as the working copy stands
    std::set<std::string> unsavedAtMark_;   // differing from the saved state as the mark stands: what a
                                            // rollback returns to
    std::set<std::string> refused_;         // writes refused since the last commit or rollback
    std::set<std::string> withoutOwnValue_; // unset in the working copy at some time since the last save
    std::deque<std::string> receivedWrites_;
};

} // namespace standin::settings
