#include "RepositoryBindings.h"

#include "ScriptWrites.h"

namespace zelhost::repositories {

Value FromSetting(const zelbench::SettingValue& value) {
    if (const int* number = std::get_if<int>(&value)) return Value::Of(*number);
    if (const std::string* text = std::get_if<std::string>(&value)) return Value::Of(*text);
    // A setting that holds neither an int nor a string reaches the script as undefined, the
    // counterpart of the undefined that ToSetting can accept.
    return {};
}

zelbench::SettingValue ToSetting(const Call& call, std::size_t index, bool undefinedUnsets) {
    const Value& value = call.Arg(index);
    if (value.type == Value::Type::String) return value.text;
    if (value.type == Value::Type::Undefined && undefinedUnsets) return {};
    // Only numbers get past this test. Int32 then refuses fractions and values beyond 32 bits: 7
    // is stored as an int, while 2.5 and 3000000000 raise a TypeError.
    if (value.type != Value::Type::Number)
        call.TypeError("the value must be an integer or a string" +
                       std::string(undefinedUnsets ? " (undefined unsets it)" : "") + ", not " +
                       value.Describe());
    return call.Int32(index, "the value");
}

zelbench::Repository Self(const Call& call) {
    return zelbench::Repository(call.Self(kRepository).key);
}

zelbench::PreferenceRepository Preferences(const Call& call) {
    return zelbench::PreferenceRepository(call.Self(kPreferenceRepository).key);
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

// --- host members

Value RepositoryOf(Call& call) {
    const std::string name = NameArgument(call, "the repository name");
    return zelbench::HasRepository(name) ? Value::Of(zelscript::Handle{kRepository, 0, name}) : Value::Null();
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
    return zelbench::HasPreferenceRepository(name)
               ? Value::Of(zelscript::Handle{kPreferenceRepository, 0, name})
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
    const zelbench::Repository repository = Self(call);
    const zelbench::SettingValue value = ToSetting(call, 1, false);
    CheckScriptWrite(call, repository.Name(), key, value, false);
    return Value::Of(repository.Set(key, value));
}

Value Unset(Call& call) {
    return Value::Of(Self(call).Unset(Key(call)));
}

Value SetAdminValue(Call& call) {
    const std::string key = Key(call);
    const zelbench::SettingValue value = ToSetting(call, 1, true);
    RequireAdministrator(call);
    const zelbench::Repository repository = Self(call);
    CheckScriptWrite(call, repository.Name(), key, value, false);
    repository.SetAdminValue(key, value);
    return {};
}

Value Locked(Call& call) {
    return Value::Of(Self(call).Locked(Key(call)));
}

Value Save(Call& call) {
    return Value::Of(Self(call).Save());
}

Value Keys(Call& call) {
    return Value::Strings(Self(call).Keys());
}

Value ToString(Call& call) {
    return Value::Of("[repository " + Self(call).Name() + "]");
}

// --- preference repositories

Value PreferenceName(Call& call) {
    return Value::Of(Preferences(call).Name());
}

Value PreferenceSet(Call& call) {
    const std::string key = Key(call);
    const zelbench::PreferenceRepository preferences = Preferences(call);
    const zelbench::SettingValue value = ToSetting(call, 1, false);
    CheckScriptWrite(call, preferences.Name(), key, value, true);
    preferences.Set(key, value);
    return {};
}

Value PreferenceHas(Call& call) {
    const std::string key = Key(call);
    const std::string typeName = call.Text(1, "the type name");
    // The comparison is exact and case-sensitive; "Int" is refused.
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

Value PreferenceToString(Call& call) {
    return Value::Of("[preference repository " + Preferences(call).Name() + "]");
}

} // namespace zelhost::repositories
