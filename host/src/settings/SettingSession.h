#pragma once
// The session's settings: its two store files, whose session it is, whether the stores are a sandbox's, and
// the repositories held in memory, each created on first use and kept for the life of the process so that
// pointers the library holds stay valid. Opening other stores, switching the session or a reset makes every
// repository reload from the stores at its next use.
//
// A user session opens the administrator store read-only; an administrator session writes it only by
// publication (SettingStore::Access::Publish), so that a user never finds anything in it to recover.
#include "PreferenceState.h"
#include "SettingState.h"
#include "SettingStore.h"
#include "ZELSettingRepository.h"
#include "ZELSysPreferenceRepository.h"

#include "zelrecords/Settings.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// A setting repository of the session: its state and the two views the library reaches, sharing it.
class ZELSysSettingRepository::Implementation {
public:
    explicit Implementation(const std::string& name) : state(name), system(*this), transactional(*this) {}
    standin::settings::SettingState state;
    ZELSysSettingRepository system;
    ZELSettingRepository transactional;
};

class ZELSysPreferenceRepository::Implementation {
public:
    explicit Implementation(const std::string& name) : state(name), repository(*this) {}
    standin::settings::PreferenceState state;
    ZELSysPreferenceRepository repository;
};

namespace standin::settings {

using SettingEntry = ZELSysSettingRepository::Implementation;
using PreferenceEntry = ZELSysPreferenceRepository::Implementation;

enum class RepositoryKind { Setting, Preference };

class SettingSession {
public:
    // Throws zelrecords::StoreError; after a failure no repository is found until stores open again. Empty
    // paths: the default stores. A sandbox is a pair of throwaway stores whose session may also play the
    // site's administrator; it stays one when the session switches. A session that only reads makes and
    // writes nothing in the user's store (SettingStore::Access::Read), and stays so when it switches.
    void Open(const std::string& userPath, const std::string& adminPath, bool adminMode, bool sandbox = false,
              bool onlyReads = false);
    // The same, but only once a repository or a store is first needed, as the default stores are: a run that
    // never reaches its settings makes no store file. A failure then is reported, and no repository found.
    void OpenOnFirstUse(const std::string& userPath, const std::string& adminPath, bool adminMode,
                        bool sandbox);
    // Closes the files, as the end of the process does; no repository is found until stores open again.
    void Close();
    bool Sandbox() const { return sandbox_; }
    void SetAdminMode(bool adminMode);
    bool AdminMode();
    std::string UserPath();
    std::string AdminPath();
    void Reset();

    // Opens the stores on first need (the default ones unless OpenOnFirstUse named others); false when the
    // stores could not be opened (reported once when it was on first need).
    bool Ready();
    // Why the stores could not be opened on first need, once they were needed; empty otherwise.
    const std::optional<zelrecords::StoreError>& FirstNeedFailure() const { return firstNeedFailure_; }
    // Changes whenever repositories must reload.
    unsigned Generation() const { return generation_; }
    // The session's own values: the administrator store in an administrator session. These throw the
    // opening failure when not Ready.
    SettingStore& OwnStore();
    SettingStore& UserStore();
    // Null when there is no administrator store file (user session).
    SettingStore* AdminStore();
    // Opens the administrator store for writing, creating it, whatever the session.
    SettingStore& WritableAdminStore();

    // The session's own store made to hold exactly these repositories (SettingStore::Replace; their locks in
    // an administrator session, which writes the administrator store by one publication); every repository
    // reloads. A user session gives no locks, and no one gives text that is not UTF-8.
    void Replace(const std::map<std::string, zelrecords::RepositoryContents>& repositories);

    // Whether the value written to that key is text that is not UTF-8, which no store takes: then reported,
    // naming the key.
    bool RefusesText(const std::string& repository, const std::string& key, const SettingValue& value);

    // A commit of that repository left out writes that locks refused: reported, and kept for the bench.
    void ReportRefusedWrites(const std::string& repository, const std::set<std::string>& keys);
    std::vector<zelrecords::RefusedWrite> TakeRefusedWrites() { return std::exchange(refusedWrites_, {}); }
    // A save of that repository that the store refused: reported, and kept for the bench.
    void ReportFailedSave(const std::string& repository, const zelrecords::StoreError& error);
    std::vector<zelrecords::FailedSave> TakeFailedSaves() { return std::exchange(failedSaves_, {}); }

    // Whether the repositories keep the keys that WriteAttr receives, for the bench (off by default: a
    // long-running host keeps nothing of its writes).
    void RecordWrites(bool on) { recordingWrites_ = on; }
    bool RecordsWrites() const { return recordingWrites_; }

    SettingEntry& Setting(std::string_view name);
    PreferenceEntry& Preference(std::string_view name);
    void SetRemoved(RepositoryKind kind, const std::string& name, bool removed);
    bool IsRemoved(RepositoryKind kind, std::string_view name) const;
    // Whether GetRepository (or GetPreferenceRepository) finds a repository of that name: a name, open
    // stores, and no removal.
    bool Offers(RepositoryKind kind, const char* name);

private:
    friend SettingSession& TheSettingSession();
    SettingSession() = default;
    // Every repository reloads at its next use.
    void NextGeneration();
    void OpenOnFirstNeed();
    [[noreturn]] void ThrowNotReady() const;
    // Nobody keeps a sandbox's stores: their saves need not reach the disk.
    SettingStore::Flushing StoreFlushing() const {
        return sandbox_ ? SettingStore::Flushing::None : SettingStore::Flushing::Durable;
    }

    std::string userPath_;
    std::string adminPath_;
    bool adminMode_ = false;
    bool sandbox_ = false;
    bool onlyReads_ = false;
    bool attempted_ = false;
    bool recordingWrites_ = false;
    std::optional<zelrecords::StoreError> failure_;
    std::optional<zelrecords::StoreError> firstNeedFailure_;
    std::unique_ptr<SettingStore> user_;
    std::unique_ptr<SettingStore> admin_;
    unsigned generation_ = 1;
    std::map<std::string, std::unique_ptr<SettingEntry>, std::less<>> settings_;
    std::map<std::string, std::unique_ptr<PreferenceEntry>, std::less<>> preferences_;
    KeySet removedSettings_;
    KeySet removedPreferences_;
    std::vector<zelrecords::RefusedWrite> refusedWrites_;
    std::vector<zelrecords::FailedSave> failedSaves_;
};

// The process's one settings session.
SettingSession& TheSettingSession();

// The store failure as a diagnostic, naming the store.
void ReportStoreError(const zelrecords::StoreError& error);

// Runs a repository operation and answers its status (S_OK for an operation that answers nothing); a store
// failure is reported as a diagnostic and becomes E_FAIL.
template <class Operation> HRESULT ReportingStoreErrors(Operation&& operation) {
    try {
        if constexpr (std::is_void_v<decltype(operation())>) {
            operation();
            return S_OK;
        } else {
            return operation();
        }
    } catch (const zelrecords::StoreError& error) {
        ReportStoreError(error);
        return E_FAIL;
    }
}

// A save of that repository, as ReportingStoreErrors runs it; a store failure is also kept as a failed save,
// so that whoever asked for the save can tell which one did not happen.
template <class Save> HRESULT ReportingFailedSave(const std::string& repository, Save&& save) {
    try {
        save();
        return S_OK;
    } catch (const zelrecords::StoreError& error) {
        TheSettingSession().ReportFailedSave(repository, error);
        return E_FAIL;
    }
}

} // namespace standin::settings
