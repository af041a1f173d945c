// Setting and preference repositories as scripts see them: every level of a setting (working copy, mark,
// file, administrator value, lock) and whether the library finds the repository at all.
#include "AdministratorRule.h"
#include "ScriptBridge.h"

#include "zelbench/Settings.h"

namespace zelhost {

using script::Call;
using script::Value;

namespace {

constexpr const char* kRepository = "Repository";
constexpr const char* kPreferenceRepository = "PreferenceRepository";

Value FromSetting(const zelbench::SettingValue& value) {
    if (const int* number = std::get_if<int>(&value)) return Value::Of(*number);
    if (const std::string* text = std::get_if<std::string>(&value)) return Value::Of(*text);
    return {};
}

// A setting's value from the argument: an integer of 32 bits or a string; undefined only when it may
// stand for "unset".
zelbench::SettingValue ToSetting(const Call& call, std::size_t index, bool undefinedUnsets) {
    const Value& value = call.Arg(index);
    if (value.type == Value::Type::String) return value.text;
    if (value.type == Value::Type::Undefined && undefinedUnsets) return {};
    if (value.type != Value::Type::Number)
        call.TypeError("the value must be an integer or a string" +
                       std::string(undefinedUnsets ? " (undefined unsets it)" : "") + ", not " +
                       value.Describe());
    return call.Int32(index, "the value");
}

zelbench::Repository Self(const Call& call) {
    return zelbench::Repository(call.Self(kRepository).key);
}
// Names reach the library as C strings: a NUL character would cut one short without a word.
std::string NameArgument(const Call& call, const char* what) {
    std::string name = call.Text(0, what);
    if (name.find('\0') != std::string::npos)
        call.TypeError(std::string(what) + " must not hold a NUL character");
    return name;
}

std::string Key(const Call& call) {
    return NameArgument(call, "the key");
}

// A method that reads one key at one level of the repository that target(call) names.
template <auto target, auto level> Value KeyValue(Call& call) {
    const auto repository = target(call);
    return FromSetting(std::invoke(level, repository, Key(call)));
}

// --- host members

Value RepositoryOf(Call& call) {
    const std::string name = NameArgument(call, "the repository name");
    return zelbench::HasRepository(name) ? Value::Of(script::Handle{kRepository, 0, name}) : Value::Null();
}

Value RemoveRepository(Call& call) {
    zelbench::RemoveRepository(NameArgument(call, "the repository name"));
    return {};
}

Value AddRepository(Call& call) {
    zelbench::AddRepository(NameArgument(call, "the repository name"));
    return {};
}

Value PreferenceRepositoryOf(Call& call) {
    const std::string name = NameArgument(call, "the preference repository name");
    return zelbench::HasPreferenceRepository(name) ? Value::Of(script::Handle{kPreferenceRepository, 0, name})
                                                   : Value::Null();
}

// --- setting repositories

Value Name(Call& call) {
    return Value::Of(Self(call).Name());
}

Value Set(Call& call) {
    const std::string key = Key(call);
    if (call.Arg(1).type == Value::Type::Undefined)
        call.TypeError("a value is needed; unset(key) removes one");
    return Value::Of(Self(call).Set(key, ToSetting(call, 1, false)));
}

Value Unset(Call& call) {
    return Value::Of(Self(call).Unset(Key(call)));
}

Value SetAdminValue(Call& call) {
    const std::string key = Key(call);
    const zelbench::SettingValue value = ToSetting(call, 1, true);
    RequireAdministrator(call);
    Self(call).SetAdminValue(key, value);
    return {};
}

// A lock or an unlock: the administrator's own.
template <auto change> Value LockChange(Call& call) {
    const std::string key = Key(call);
    RequireAdministrator(call);
    std::invoke(change, Self(call), key);
    return {};
}

Value Locked(Call& call) {
    return Value::Of(Self(call).Locked(Key(call)));
}

Value Save(Call& call) {
    return Value::Of(Self(call).Save());
}

Value RepositoryKeys(Call& call) {
    return Value::Strings(Self(call).Keys());
}

// --- preference repositories

zelbench::PreferenceRepository Preferences(const Call& call) {
    return zelbench::PreferenceRepository(call.Self(kPreferenceRepository).key);
}

Value PreferenceName(Call& call) {
    return Value::Of(Preferences(call).Name());
}

Value PreferenceSet(Call& call) {
    const std::string key = Key(call);
    Preferences(call).Set(key, ToSetting(call, 1, false));
    return {};
}

Value PreferenceHas(Call& call) {
    const std::string key = Key(call);
    const std::string typeName = call.Text(1, "the type name");
    if (typeName != "int" && typeName != "ZELUnicodeString")
        call.TypeError("the type name must be \"int\" or \"ZELUnicodeString\", not \"" + typeName + "\"");
    return Value::Of(Preferences(call).Has(key, typeName));
}

Value PreferenceSave(Call& call) {
    return Value::Of(Preferences(call).Save());
}
Value PreferenceKeys(Call& call) {
    return Value::Strings(Preferences(call).Keys());
}

Value RepositoryToString(Call& call) {
    return Value::Of("[repository " + Self(call).Name() + "]");
}
Value PreferenceToString(Call& call) {
    return Value::Of("[preference repository " + Preferences(call).Name() + "]");
}

constexpr script::Member kHostMembers[] = {
    script::Method("repository", RepositoryOf),
    script::Method("removeRepository", RemoveRepository),
    script::Method("addRepository", AddRepository),
    script::Method("preferenceRepository", PreferenceRepositoryOf),
};

constexpr script::Member kRepositoryMembers[] = {
    script::Property("name", Name),
    script::Method("get", KeyValue<Self, &zelbench::Repository::Get>),
    script::Method("set", Set),
    script::Method("unset", Unset),
    script::Method("committed", KeyValue<Self, &zelbench::Repository::Committed>),
    script::Method("saved", KeyValue<Self, &zelbench::Repository::Saved>),
    script::Method("adminValue", KeyValue<Self, &zelbench::Repository::AdminValue>),
    script::Method("setAdminValue", SetAdminValue),
    script::Method("locked", Locked),
    script::Method("lock", LockChange<&zelbench::Repository::Lock>),
    script::Method("unlock", LockChange<&zelbench::Repository::Unlock>),
    script::Method("commit", script::Apply<Self, &zelbench::Repository::Commit>),
    script::Method("rollback", script::Apply<Self, &zelbench::Repository::Rollback>),
    script::Method("save", Save),
    script::Method("reset", script::Apply<Self, &zelbench::Repository::Reset>),
    script::Method("keys", RepositoryKeys),
    script::Method("toString", RepositoryToString),
};

constexpr script::Member kPreferenceMembers[] = {
    script::Property("name", PreferenceName),
    script::Method("get", KeyValue<Preferences, &zelbench::PreferenceRepository::Get>),
    script::Method("set", PreferenceSet),
    script::Method("has", PreferenceHas),
    script::Method("save", PreferenceSave),
    script::Method("saved", KeyValue<Preferences, &zelbench::PreferenceRepository::Saved>),
    script::Method("keys", PreferenceKeys),
    script::Method("toString", PreferenceToString),
};

void Define(duk_context* ctx) {
    script::DefineMembers(ctx, "host", kHostMembers);
    script::DefineClass(ctx, kRepository, "repository", kRepositoryMembers);
    script::DefineClass(ctx, kPreferenceRepository, "preferenceRepository", kPreferenceMembers);
}

ZELHOST_SCRIPT_BINDINGS(Define);

} // namespace

} // namespace zelhost
