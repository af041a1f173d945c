#include "SettingSession.h"

#include "StorePaths.h"
#include "base/Diagnostics.h"

#include <cassert>

namespace standin::settings {

void ReportStoreError(const zelrecords::StoreError& error) {
    base::Report(error.Path(), 0, error.what());
}

SettingSession& TheSettingSession() {
    static SettingSession session;
    return session;
}

void SettingSession::Open(const std::string& userPath, const std::string& adminPath, bool adminMode,
                          bool sandbox, bool onlyReads) {
    attempted_ = true;
    adminMode_ = adminMode;
    sandbox_ = sandbox;
    onlyReads_ = onlyReads;
    NextGeneration();
    user_.reset();
    admin_.reset();
    try {
        userPath_ = userPath.empty() ? DefaultUserStorePath() : userPath;
        adminPath_ = adminPath.empty() ? DefaultAdminStorePath() : adminPath;
        RefuseOneFileInTwoRoles(userPath_, adminPath_);
        auto user = SettingStore::Open(
            userPath_, onlyReads ? SettingStore::Access::Read : SettingStore::Access::ReadWrite,
            StoreFlushing());
        auto admin = SettingStore::Open(
            adminPath_, adminMode ? SettingStore::Access::Publish : SettingStore::Access::ReadOnly,
            StoreFlushing());
        user_ = std::move(user);
        admin_ = std::move(admin);
        failure_.reset();
    } catch (const zelrecords::StoreError& error) {
        failure_ = error;
        throw;
    }
}

void SettingSession::Close() {
    attempted_ = true;
    NextGeneration();
    user_.reset();
    admin_.reset();
    // A recorded failure is what makes Ready answer false; the pointers alone would not.
    failure_ = zelrecords::StoreError(userPath_, "settings store " + userPath_ + " is closed");
}

void SettingSession::SetAdminMode(bool adminMode) {
    if (!attempted_) {
        adminMode_ = adminMode;
        return;
    }
    if (adminMode != adminMode_ || failure_) Open(userPath_, adminPath_, adminMode, sandbox_, onlyReads_);
}

bool SettingSession::AdminMode() {
    return adminMode_;
}

std::string SettingSession::UserPath() {
    OpenOnFirstNeed();
    return userPath_;
}

std::string SettingSession::AdminPath() {
    OpenOnFirstNeed();
    return adminPath_;
}

void SettingSession::NextGeneration() {
    ++generation_;
    // Repositories take 0 for "never loaded": a generation that came round to 0 would keep them unloaded.
    assert(generation_ != 0);
}

void SettingSession::Reset() {
    NextGeneration();
    for (auto& [name, entry] : settings_)
        entry->state.TakeReceivedWrites();
    refusedWrites_.clear();
    failedSaves_.clear();
    removedSettings_.clear();
    removedPreferences_.clear();
}

void SettingSession::OpenOnFirstUse(const std::string& userPath, const std::string& adminPath, bool adminMode,
                                    bool sandbox) {
    Close();
    attempted_ = false;
    failure_.reset();
    firstNeedFailure_.reset();
    userPath_ = userPath;
    adminPath_ = adminPath;
    adminMode_ = adminMode;
    sandbox_ = sandbox;
    onlyReads_ = false;
}

void SettingSession::OpenOnFirstNeed() {
    if (attempted_) return;
    try {
        const std::string userPath = userPath_, adminPath = adminPath_;
        Open(userPath, adminPath, adminMode_, sandbox_, onlyReads_);
    } catch (const zelrecords::StoreError& error) {
        firstNeedFailure_ = error;
        ReportStoreError(error);
    }
}

bool SettingSession::Ready() {
    OpenOnFirstNeed();
    return !failure_.has_value();
}

void SettingSession::ThrowNotReady() const {
    // The fallback serves a store pointer that is null without a recorded failure, such as an
    // administrator store that was not found.
    throw failure_.value_or(
        zelrecords::StoreError(userPath_, "settings store " + userPath_ + " is not open"));
}

SettingStore& SettingSession::UserStore() {
    if (!Ready() || !user_) ThrowNotReady();
    return *user_;
}

SettingStore* SettingSession::AdminStore() {
    if (!Ready()) ThrowNotReady();
    return admin_.get();
}

SettingStore& SettingSession::OwnStore() {
    if (!adminMode_) return UserStore();
    SettingStore* admin = AdminStore();
    if (!admin) ThrowNotReady();
    return *admin;
}

SettingStore& SettingSession::WritableAdminStore() {
    SettingStore* admin = AdminStore();
    if (admin && admin->Writable()) return *admin;
    admin_ = SettingStore::Open(adminPath_, SettingStore::Access::Publish, StoreFlushing());
    return *admin_;
}

void SettingSession::Replace(const std::map<std::string, zelrecords::RepositoryContents>& repositories) {
    if (!adminMode_)
        for (const auto& entry : repositories)
            if (!entry.second.locks.empty())
                throw zelrecords::StoreError(AdminPath(), "only an administrator session changes locks");
    for (const auto& [repository, contents] : repositories)
        for (const auto& [key, value] : contents.values)
            if (!Storable(value))
                throw zelrecords::StoreError(adminMode_ ? AdminPath() : UserPath(),
                                             "settings " + repository + " " + key +
                                                 ": the text is not UTF-8, which no store takes");
    SettingStore& store = adminMode_ ? WritableAdminStore() : UserStore();
    store.Replace(repositories, adminMode_);
    NextGeneration();
}

bool SettingSession::RefusesText(const std::string& repository, const std::string& key,
                                 const SettingValue& value) {
    if (Storable(value)) return false;
    base::Report(userPath_, 0,
                 "settings " + repository + ": the write to " + key +
                     " is refused: its text is not UTF-8, which no store takes");
    return true;
}

void SettingSession::ReportRefusedWrites(const std::string& repository, const std::set<std::string>& keys) {
    std::string listed;
    for (const std::string& key : keys) {
        listed += (listed.empty() ? "" : ", ") + key;
        refusedWrites_.push_back({repository, key});
    }
    // Only a user session's writes meet locks.
    base::Report(userPath_, 0,
                 "settings " + repository + ": the commit leaves out the " +
                     (keys.size() == 1 ? "write to " : "writes to ") + listed +
                     ", locked by the administrator");
}

void SettingSession::ReportFailedSave(const std::string& repository, const zelrecords::StoreError& error) {
    ReportStoreError(error);
    failedSaves_.push_back({repository, error.what(), error.Denied()});
}

namespace {

// The entry of the repository named, made on first use.
template <class Entry>
Entry& EntryOf(std::map<std::string, std::unique_ptr<Entry>, std::less<>>& entries, std::string_view name) {
    // The map's transparent comparison finds a string_view without building a string. Entries sit
    // behind unique_ptr and are not erased, so the reference returned stays valid as the map
    // grows.
    auto found = entries.find(name);
    if (found == entries.end())
        found = entries.emplace(std::string(name), std::make_unique<Entry>(std::string(name))).first;
    return *found->second;
}

} // namespace

SettingEntry& SettingSession::Setting(std::string_view name) {
    return EntryOf(settings_, name);
}

PreferenceEntry& SettingSession::Preference(std::string_view name) {
    return EntryOf(preferences_, name);
}

void SettingSession::SetRemoved(RepositoryKind kind, const std::string& name, bool removed) {
    auto& names = kind == RepositoryKind::Setting ? removedSettings_ : removedPreferences_;
    if (removed)
        names.insert(name);
    else
        names.erase(name);
}

bool SettingSession::IsRemoved(RepositoryKind kind, std::string_view name) const {
    return (kind == RepositoryKind::Setting ? removedSettings_ : removedPreferences_).count(name) != 0;
}

bool SettingSession::Offers(RepositoryKind kind, const char* name) {
    // The order matters: a null name is ruled out before it is used as a string, and Ready may
    // open the default stores.
    return name && *name && Ready() && !IsRemoved(kind, name);
}

} // namespace standin::settings
