#include "zelbench/Settings.h"

#include "settings/KeyUses.h"
#include "settings/SettingSession.h"
#include "settings/StorePaths.h"

#include <algorithm>

namespace zelbench {

using standin::settings::RepositoryKind;
using standin::settings::SettingSession;
using standin::settings::TheSettingSession;

namespace {

SettingSession& Session() {
    return TheSettingSession();
}
standin::settings::SettingState& SettingOf(const std::string& name) {
    return Session().Setting(name).state;
}
standin::settings::PreferenceState& PreferenceOf(const std::string& name) {
    return Session().Preference(name).state;
}

} // namespace

std::string DefaultUserStorePath() {
    return standin::settings::DefaultUserStorePath();
}
std::string DefaultAdminStorePath() {
    return standin::settings::DefaultAdminStorePath();
}

void OpenStores(const std::string& userPath, const std::string& adminPath, bool adminMode) {
    Session().Open(userPath, adminPath, adminMode);
}
void OpenStoresForReading(const std::string& userPath, const std::string& adminPath, bool adminMode) {
    Session().Open(userPath, adminPath, adminMode, false, true);
}
void CloseStores() {
    Session().Close();
}
void OpenSandbox(const std::string& folder, bool adminMode) {
    Session().OpenOnFirstUse(folder + "/settings.db", folder + "/admin.db", adminMode, true);
}
bool InSandbox() {
    return Session().Sandbox();
}
bool StoresFailedOnFirstNeed() {
    return Session().FirstNeedFailure().has_value();
}
std::string UserStorePath() {
    return Session().UserPath();
}
std::string AdminStorePath() {
    return Session().AdminPath();
}

void SetAdminMode(bool adminMode) {
    Session().SetAdminMode(adminMode);
}
bool AdminMode() {
    return Session().AdminMode();
}

void ResetSettings() {
    Session().Reset();
    standin::settings::TheKeyUses().Record(false);
}

void RecordKeyUses(bool on) {
    standin::settings::TheKeyUses().Record(on);
}
std::set<KeyUse> TakeKeyUses() {
    return standin::settings::TheKeyUses().Take();
}

void RecordWrites(bool on) {
    Session().RecordWrites(on);
}

std::vector<RefusedWrite> TakeRefusedWrites() {
    return Session().TakeRefusedWrites();
}

std::vector<FailedSave> TakeFailedSaves() {
    return Session().TakeFailedSaves();
}

void RemoveRepository(const std::string& name) {
    // Removal is a mark set on the name, and AddRepository clears the same mark. The kind goes
    // with it, so a preference repository of the same name is marked separately.
    Session().SetRemoved(RepositoryKind::Setting, name, true);
}
void AddRepository(const std::string& name) {
    Session().SetRemoved(RepositoryKind::Setting, name, false);
}
bool HasRepository(const std::string& name) {
    // Asks the repository class itself and not the session's mark, so the answer is the one other
    // users of that lookup get. A null pointer converts to false.
    return ZELSysSettingRepository::GetRepository(name.c_str());
}
void RemovePreferenceRepository(const std::string& name) {
    Session().SetRemoved(RepositoryKind::Preference, name, true);
}
void AddPreferenceRepository(const std::string& name) {
    Session().SetRemoved(RepositoryKind::Preference, name, false);
}
bool HasPreferenceRepository(const std::string& name) {
    return ZELSysPreferenceRepository::GetPreferenceRepository(name.c_str());
}

std::vector<StoreCheck> CheckStores() {
    std::vector<StoreCheck> checks{{Session().UserStore().Path(), Session().UserStore().Damage(), {}}};
    if (standin::settings::SettingStore* admin = Session().AdminStore())
        checks.push_back({admin->Path(), admin->Damage(), standin::settings::SharingWarnings(admin->Path())});
    return checks;
}

void ReplaceRepositories(const std::map<std::string, RepositoryContents>& repositories) {
    Session().Replace(repositories);
}

std::vector<std::string> StoredRepositoryNames() {
    std::vector<std::string> names = Session().UserStore().RepositoryNames();
    if (standin::settings::SettingStore* admin = Session().AdminStore()) {
        const std::vector<std::string> adminNames = admin->RepositoryNames();
        names.insert(names.end(), adminNames.begin(), adminNames.end());
    }
    std::sort(names.begin(), names.end());
    // unique drops only neighbouring duplicates, so the sort has to come first. User names B, A
    // and admin names A, C are sorted to A, A, B, C and end as A, B, C.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

SettingValue Repository::Get(const std::string& key) const {
    return SettingOf(name_).Read(key);
}
bool Repository::Set(const std::string& key, const SettingValue& value) const {
    return SettingOf(name_).Write(key, value) >= 0;
}
SettingValue Repository::Committed(const std::string& key) const {
    return SettingOf(name_).ReadCommitted(key);
}
SettingValue Repository::Saved(const std::string& key) const {
    return SettingOf(name_).Saved(key);
}
SettingValue Repository::AdminValue(const std::string& key) const {
    return SettingOf(name_).AdminValue(key);
}
void Repository::SetAdminValue(const std::string& key, const SettingValue& value) const {
    SettingOf(name_).SetAdminValue(key, value);
}
bool Repository::Locked(const std::string& key) const {
    return SettingOf(name_).Locked(key);
}
void Repository::Lock(const std::string& key) const {
    SettingOf(name_).Lock(key);
}
void Repository::Unlock(const std::string& key) const {
    SettingOf(name_).Unlock(key);
}
void Repository::Commit() const {
    SettingOf(name_).Commit();
}
void Repository::Rollback() const {
    SettingOf(name_).Rollback();
}
bool Repository::Save() const {
    return Session().Setting(name_).system.SaveRepository(nullptr) >= 0;
}
void Repository::Reset() const {
    SettingOf(name_).ResetToAdminValues(nullptr);
}
std::vector<std::string> Repository::Keys() const {
    return SettingOf(name_).Keys();
}
void Repository::ForEachKey(const std::function<void(const KeyState&)>& visit) const {
    SettingOf(name_).ForEachKey(visit);
}
std::vector<std::string> Repository::TakeWrites() const {
    return SettingOf(name_).TakeReceivedWrites();
}

SettingValue PreferenceRepository::Get(const std::string& key) const {
    return PreferenceOf(name_).Read(key);
}
void PreferenceRepository::Set(const std::string& key, const SettingValue& value) const {
    // No result is passed on here, unlike in Repository::Set, so a caller that needs to know
    // whether the value arrived has to read it back.
    PreferenceOf(name_).Write(key, value);
}
bool PreferenceRepository::Has(const std::string& key, const std::string& typeName) const {
    // Presence is asked for a key together with a type name, so the answer depends on both and not
    // on the key alone.
    return Session().Preference(name_).repository.IsPresent(key.c_str(), typeName.c_str()) != 0;
}
bool PreferenceRepository::Save() const {
    return Session().Preference(name_).repository.SaveRepository(nullptr) >= 0;
}
SettingValue PreferenceRepository::Saved(const std::string& key) const {
    return PreferenceOf(name_).Saved(key);
}
std::vector<std::string> PreferenceRepository::Keys() const {
    return PreferenceOf(name_).Keys();
}

} // namespace zelbench
