#pragma once
// Setting and preference repositories as scripts see them: every level of a setting (working copy, mark,
// file, administrator value, lock) and whether the library finds the repository at all. HostObject.cpp
// names them.
#include "AdministratorRule.h"
#include "KnownKeys.h"

#include "zelbench/ScriptBinding.h"
#include "zelbench/Settings.h"

#include <functional>
#include <string>

namespace zelhost::repositories {

using zelscript::Call;
using zelscript::Value;

constexpr const char* kRepository = "Repository";
constexpr const char* kPreferenceRepository = "PreferenceRepository";

// A setting's value as scripts see it: a number, a string, or undefined.
Value FromSetting(const zelbench::SettingValue& value);
// A setting's value from argument index: an integer of 32 bits or a string; undefined only when it may
// stand for "unset".
zelbench::SettingValue ToSetting(const Call& call, std::size_t index, bool undefinedUnsets);
// The repositories that this names.
zelbench::Repository Self(const Call& call);
zelbench::PreferenceRepository Preferences(const Call& call);
// The key, the first argument.
std::string Key(const Call& call);

// A method that reads one key at one level of the repository that target(call) names.
template <auto target, auto level> Value KeyValue(Call& call) {
    const auto repository = target(call);
    return FromSetting(std::invoke(level, repository, Key(call)));
}

// A method that changes one key's lock, and with it the locks of its group as the page's padlock does, and
// answers nothing: the administrator's own (AdministratorRule.h).
template <auto change> Value LockChange(Call& call) {
    const std::string key = Key(call);
    RequireAdministrator(call);
    const zelbench::Repository repository = Self(call);
    for (const std::string& each : LockedTogether(repository.Name(), key))
        std::invoke(change, repository, each);
    return {};
}

// host
Value RepositoryOf(Call& call);
Value RemoveRepository(Call& call);
Value AddRepository(Call& call);
Value PreferenceRepositoryOf(Call& call);

// Setting repositories
Value Name(Call& call);
Value Set(Call& call);
Value Unset(Call& call);
Value SetAdminValue(Call& call);
Value Locked(Call& call);
Value Save(Call& call);
Value Keys(Call& call);
Value ToString(Call& call);

// Preference repositories
Value PreferenceName(Call& call);
Value PreferenceSet(Call& call);
Value PreferenceHas(Call& call);
Value PreferenceSave(Call& call);
Value PreferenceKeys(Call& call);
Value PreferenceToString(Call& call);

} // namespace zelhost::repositories
