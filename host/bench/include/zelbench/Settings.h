#pragma once
// The settings seam: which store files the session uses, whose session it is, and every level of a
// repository (working copy, mark, file, administrator value, lock) as tests, zelhost and scripts see them.
#include "ZELTypes.h"
#include "zelrecords/Settings.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zelbench {

using zelrecords::FailedSave;
using zelrecords::KeyState;
using zelrecords::RefusedWrite;
using zelrecords::RepositoryContents;
using zelrecords::SettingValue;
using zelrecords::StoreError;

// $XDG_CONFIG_HOME/zelhost/settings.db, else ~/.config/zelhost/settings.db.
ZEL_EXPORT std::string DefaultUserStorePath();
// /etc/zelhost/admin.db.
ZEL_EXPORT std::string DefaultAdminStorePath();

// Uses these store files from now on (empty paths: the defaults) and forgets every repository held in memory
// (removals stay). A missing store is created whole or not at all, folders too; the administrator store is
// read-only unless adminMode, and missing means no administrator values or locks. Throws StoreError, leaving
// the file untouched, when a file is not a valid store. Without a call, the first repository use opens the
// defaults.
ZEL_EXPORT void OpenStores(const std::string& userPath, const std::string& adminPath = {},
                           bool adminMode = false);
// The same for a command that only reads: it makes and writes nothing in the user's store, of which a missing
// file reads as a store without keys, and does not put it in write-ahead-log mode.
ZEL_EXPORT void OpenStoresForReading(const std::string& userPath, const std::string& adminPath = {},
                                     bool adminMode = false);
// The same on a sandbox's stores, settings.db and admin.db in folder (a fresh one that the caller removes),
// made once a repository is first needed, so that a run that reads no setting writes no file: there
// zelhost's scripts also play the site's administrator, on real stores only an administrator session.
ZEL_EXPORT void OpenSandbox(const std::string& folder, bool adminMode = false);
// Whether the stores open are a sandbox's.
ZEL_EXPORT bool InSandbox();
// Whether stores opened on first need (a sandbox's, or the defaults) were needed and could not be opened:
// reported when it happened, and repositories were not found after it.
ZEL_EXPORT bool StoresFailedOnFirstNeed();
// Closes the store files as the end of the host does, which leaves a user's store whole in its file alone
// (its write-ahead log emptied into it); repositories are found again once stores are opened.
ZEL_EXPORT void CloseStores();
ZEL_EXPORT std::string UserStorePath();
ZEL_EXPORT std::string AdminStorePath();

// Switches the session between the user's and the administrator's, reopening the same files: repositories
// reload from the session's own store (the administrator store in an administrator session), so unsaved
// changes are dropped. Setting the mode the session already has changes nothing. Before any store is open
// it only chooses the session the defaults open with. Throws StoreError as OpenStores does.
ZEL_EXPORT void SetAdminMode(bool adminMode);
ZEL_EXPORT bool AdminMode();

// Forgets every repository held in memory (unsaved changes are dropped; later uses reload from the stores),
// every removal, every write received (Repository::TakeWrites), every refused write (TakeRefusedWrites) and
// every failed save (TakeFailedSaves).
ZEL_EXPORT void ResetSettings();

// The writes that commits left out since the last call because the administrator locked their keys, in
// order; each commit also reported them as a diagnostic. A refused write of the value the lock imposes
// loses nothing and is none of them.
ZEL_EXPORT std::vector<RefusedWrite> TakeRefusedWrites();

// The saves of setting and preference repositories that the store refused since the last call, in order,
// each with the store's reason; each was also reported as a diagnostic. The repository keeps what it did
// not save, and its next save tries again.
ZEL_EXPORT std::vector<FailedSave> TakeFailedSaves();

// While on, the repositories note each key the library (or the host's own services) reads, writes, asks the
// setting information of, or locks or unlocks, through their interfaces; off (the default, and after
// ResetSettings) forgets them.
using zelrecords::KeyUse;
ZEL_EXPORT void RecordKeyUses(bool on);
// The uses noted since the last call, each once.
ZEL_EXPORT std::set<KeyUse> TakeKeyUses();

// While on, each repository keeps the keys that WriteAttr receives for Repository::TakeWrites, the last
// 10,000 of them; off (the default), it keeps none, so that a host that runs for long does not grow.
// ResetSettings forgets the writes kept and leaves the switch as it is.
ZEL_EXPORT void RecordWrites(bool on);

// Makes GetRepository yield null for that name until AddRepository (or ResetSettings).
ZEL_EXPORT void RemoveRepository(const std::string& name);
ZEL_EXPORT void AddRepository(const std::string& name);
// Whether ZELSysSettingRepository::GetRepository(name) yields a repository.
ZEL_EXPORT bool HasRepository(const std::string& name);
// Likewise for ZELSysPreferenceRepository::GetPreferenceRepository.
ZEL_EXPORT void RemovePreferenceRepository(const std::string& name);
ZEL_EXPORT void AddPreferenceRepository(const std::string& name);
ZEL_EXPORT bool HasPreferenceRepository(const std::string& name);

// Makes the session's own store hold exactly these repositories, each whole, in one transaction (in an
// administrator session their values and locks, in one publication of the administrator store); the
// others stay as they are, and every repository reloads. A user session gives no locks. Throws StoreError,
// having changed nothing.
ZEL_EXPORT void ReplaceRepositories(const std::map<std::string, RepositoryContents>& repositories);

// Names of the setting repositories that either store file holds a value or a lock of, sorted.
ZEL_EXPORT std::vector<std::string> StoredRepositoryNames();

// What reading every page of a store file found: its path, and the damage (empty for none); for the
// administrator store, what in its modes and its folders' would keep users from reading it or let them
// write it.
struct StoreCheck {
    std::string path;
    std::string damage;
    std::vector<std::string> warnings;
};
// Both store files, the user's first; the administrator's only when there is one. Throws StoreError.
ZEL_EXPORT std::vector<StoreCheck> CheckStores();

// One setting repository by name, whether or not GetRepository currently yields it. Values are the
// session's: in an administrator session its own values are the administrator store's.
class ZEL_EXPORT Repository {
public:
    explicit Repository(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

    // The working copy as ReadAttr reads it: a locked key gives the administrator value, an unset one
    // falls back to it (user session).
    SettingValue Get(const std::string& key) const;
    // As WriteAttr: false, and nothing changed, when the key is locked in a user session or the text is not
    // UTF-8. Unset removes.
    bool Set(const std::string& key, const SettingValue& value) const;
    bool Unset(const std::string& key) const { return Set(key, SettingValue{}); }
    // The marked copy (Commit(0)), read as Get reads.
    SettingValue Committed(const std::string& key) const;
    // The session's own store file, read now.
    SettingValue Saved(const std::string& key) const;

    // The administrator store; SetAdminValue, Lock and Unlock write it at once (by publication), whatever the
    // session: they are the site administrator's own hand, which tests play and zelhost's scripts play only
    // where InSandbox() or AdminMode().
    SettingValue AdminValue(const std::string& key) const;
    void SetAdminValue(const std::string& key, const SettingValue& value) const;
    bool Locked(const std::string& key) const;
    void Lock(const std::string& key) const;
    void Unlock(const std::string& key) const;

    void Commit() const;
    void Rollback() const;
    // Writes the keys whose value changed since the last load or save, as SaveRepository does; false when
    // the store refused the save (reported as a diagnostic, zelbench/Diagnostics.h).
    bool Save() const;
    void Reset() const;
    // Keys that hold a value (the session's or the administrator's) or a lock, sorted.
    std::vector<std::string> Keys() const;
    // visit(state) for each key that a level holds (those of Keys among them), in key order, the stores read
    // a page at a time: a walk of any repository holds one page of it. state.saved is the session's own
    // store as this session loaded or saved it.
    void ForEachKey(const std::function<void(const KeyState&)>& visit) const;

    // The keys that WriteAttr received for this repository while RecordWrites was on, since the last call
    // (or ResetSettings), in the order of the calls, refused writes included; Set writes none of them.
    std::vector<std::string> TakeWrites() const;

private:
    std::string name_;
};

// One preference repository by name, persisted in the user store.
class ZEL_EXPORT PreferenceRepository {
public:
    explicit PreferenceRepository(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

    SettingValue Get(const std::string& key) const;
    void Set(const std::string& key, const SettingValue& value) const;
    // As IsPresent: "int" or "ZELUnicodeString".
    bool Has(const std::string& key, const std::string& typeName) const;
    bool Save() const;
    SettingValue Saved(const std::string& key) const;
    std::vector<std::string> Keys() const;

private:
    std::string name_;
};

} // namespace zelbench
