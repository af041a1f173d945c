/*
 * Exposes the save services to scripts, converting values with the repository bindings' helpers so
 * that both units accept the same settings.
 */
#include "SaveBindings.h"

#include "RepositoryBindings.h"

#include "zelbench/Save.h"

namespace zelhost::save {

namespace {

int Index(const Call& call) {
    return call.Int32(0, "the preference index");
}

} // namespace

Value GetOptions(Call&) {
    return Value::Strings(zelbench::SaveServices().activeOptions);
}

Value SetOptions(Call& call) {
    const Value& value = call.Arg(0);
    if (value.type != Value::Type::List)
        call.TypeError("the save options must be an array of names, not " + value.Describe());
    // The new list is completed before it replaces the active one: ["a", 3] raises a TypeError and
    // leaves the former options in force. An empty array clears them.
    std::vector<std::string> options;
    for (const Value& item : value.items) {
        if (item.type != Value::Type::String)
            call.TypeError("every save option must be a name (a string), not " + item.Describe());
        options.push_back(item.text);
    }
    zelbench::SaveServices().activeOptions = std::move(options);
    return {};
}

Value Preference(Call& call) {
    return repositories::FromSetting(zelbench::SavePreference(Index(call)));
}

Value SetPreference(Call& call) {
    const int index = Index(call);
    // The index is checked before the value; undefined is accepted and passed on as an empty
    // setting.
    return Value::Of(zelbench::SetSavePreference(index, repositories::ToSetting(call, 1, true)));
}

Value DebugHookCalls(Call&) {
    return Value::Of(zelbench::SaveServices().debugHookCalls);
}

} // namespace zelhost::save
