/*
 * Carries script calls to the process environment and to the state that zelbench's functions hand
 * out: session, recorded events, editability configurations and object types. Each binding reads
 * its arguments through Call and answers with a Value tree; a refused argument leaves by the
 * exception that Call throws. Setters check and convert the whole argument before they store it,
 * so a refused one changes nothing. Manager and Session return references, so what a setter
 * assigns there is what the matching getter reads next.
 */
#include "ServiceBindings.h"

#include "AdministratorRule.h"

#include "ZELGetEnv.h"
#include "ZELUserSettingsManager.h"
#include "zelbench/Checks.h"
#include "zelbench/Dialog.h"
#include "zelbench/Metadata.h"
#include "zelbench/ObjectModeler.h"
#include "zelbench/Services.h"
#include "zelbench/Session.h"
#include "zelbench/Settings.h"
#include "zelbench/Trace.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace zelhost::services {

namespace {

// The environment holds C strings: a NUL character would cut a name or value short without a word.
std::string VariableName(const Call& call) {
    const std::string name = call.Text(0, "the variable name");
    // The view is given its length of 2 because "=\0" taken as a C string would end at the NUL,
    // and only "=" would be looked for. "A=B" is refused here with a TypeError before setenv or
    // unsetenv sees it.
    if (name.empty() || name.find_first_of(std::string_view("=\0", 2)) != std::string::npos)
        call.TypeError("\"" + name + "\" is not a variable name (empty, or with \"=\" or a NUL character)");
    return name;
}

// Modal boxes as scripts read them.
Value BoxList(const std::vector<zelbench::Box>& boxes) {
    Value list = Value::List();
    for (const zelbench::Box& box : boxes)
        list.items.push_back(Value::Object()
                                 .Add("name", Value::Of(box.name))
                                 .Add("style", Value::Of(static_cast<double>(box.style)))
                                 .Add("parent", Value::Of(box.parent))
                                 .Add("title", Value::Of(box.title))
                                 .Add("text", Value::Of(box.text)));
    return list;
}

// Returned by reference, as Session below is: a copy would swallow the setters' assignments.
zelbench::EditabilityState& Manager() {
    return zelbench::Editability();
}

zelbench::SessionState& Session() {
    // The qualifier is needed: a bare Session() here would name this very function and recurse
    // without end.
    return zelbench::Session();
}

} // namespace

// --- the environment

Value Env(Call& call) {
    const char* value = ZELGetEnv(VariableName(call).c_str());
    // A null pointer becomes script null, while an empty string stays a string, so scripts should
    // compare with null rather than test for truth.
    return value ? Value::Of(value) : Value::Null();
}

Value SetEnv(Call& call) {
    const std::string name = VariableName(call);
    const std::string value = call.Text(1, "the value");
    // setenv reads up to the first NUL, so "ab\0cd" would be stored as "ab".
    if (value.find('\0') != std::string::npos) call.TypeError("the value must not hold a NUL character");
    // The final 1 lets setenv replace a variable that already exists; with 0 it would keep the old
    // value and still report success.
    if (setenv(name.c_str(), value.c_str(), 1) != 0) call.Error(std::strerror(errno));
    return {};
}

Value UnsetEnv(Call& call) {
    // Removing a variable that isn't set succeeds, so a script may unset one without asking first.
    if (unsetenv(VariableName(call).c_str()) != 0) call.Error(std::strerror(errno));
    return {};
}

// --- the session

Value GetApplicationFrame(Call&) {
    return Value::Of(zelbench::ApplicationFrameAvailable());
}
Value SetApplicationFrame(Call& call) {
    zelbench::SetApplicationFrameAvailable(call.Boolean(0, "the value"));
    return {};
}

Value GetAdminMode(Call&) {
    return Value::Of(zelbench::AdminMode());
}
Value SetAdminMode(Call& call) {
    const bool adminMode = call.Boolean(0, "the value");
    // Stands before the change, so that a call refused here leaves the mode as it was. The
    // argument is read earlier still, so a value of the wrong type is reported as such first.
    RequireSandbox(call);
    zelbench::SetAdminMode(adminMode);
    return {};
}

Value GetDumpMode(Call&) {
    // Asks the library's own class rather than echoing the number last set, so a script sees the
    // mode as ReadDumpMode reports it.
    return Value::Of(ZELUserSettingsManager::ReadDumpMode());
}
Value SetDumpMode(Call& call) {
    zelbench::SetDumpMode(call.Int32(0, "the value"));
    return {};
}

// --- record levels

Value SetRecordLevel(Call& call) {
    // The arguments are read into locals one by one because C++ leaves the order within a call's
    // argument list open. This way the first wrong argument is the one reported.
    const std::string name = call.Text(0, "the name");
    const long result = static_cast<long>(call.Int32(1, "the result"));
    const int level = call.Int32(2, "the level");
    zelbench::SetRecordLevel(name, result, level);
    return {};
}

Value RecordedLevel(Call& call) {
    const std::optional<int> level = zelbench::RecordedLevel(call.Text(0, "the name"));
    // Tests whether there is a level, not its number: a recorded level of 0 comes back as 0, not
    // as null.
    return level ? Value::Of(*level) : Value::Null();
}

// --- what the host received

Value Boxes(Call&) {
    return BoxList(zelbench::Boxes());
}
Value TakeBoxes(Call&) {
    return BoxList(zelbench::TakeBoxes());
}

Value Probes(Call&) {
    Value list = Value::List();
    // Each probe becomes an inner array of its strings, copied to a vector first because Strings
    // takes one.
    for (const zelbench::Probe& probe : zelbench::Probes())
        list.items.push_back(Value::Strings(std::vector<std::string>(probe.begin(), probe.end())));
    return list;
}

Value Traces(Call&) {
    return Value::Strings(zelbench::Traces());
}

Value Checks(Call&) {
    Value list = Value::List();
    for (const zelbench::Check& check : zelbench::Checks())
        list.items.push_back(
            Value::Object().Add("variable", Value::Of(check.variable)).Add("where", Value::Of(check.where)));
    return list;
}
Value CloseRequests(Call&) {
    return Value::Strings(zelbench::CloseRequests());
}

Value IdentificationString(Call&) {
    const std::optional<std::string>& text = zelbench::Session().identificationString;
    return text ? Value::Of(*text) : Value::Null();
}

Value GetAttributesToShowPolicy(Call&) {
    const std::optional<std::string>& policy = Session().attributesToShowPolicy;
    return policy ? Value::Of(*policy) : Value::Null();
}
Value SetAttributesToShowPolicy(Call& call) {
    // Only null clears the policy. Undefined goes on to Text and raises a TypeError, so an
    // assignment from a missing property can't clear it by accident.
    if (call.Arg(0).type == Value::Type::Null) {
        Session().attributesToShowPolicy.reset();
    } else {
        Session().attributesToShowPolicy =
            call.Text(0, "the policy (or null to read the saved attributes string)");
    }
    return {};
}

// --- host.editability

Value GetFromSettings(Call&) {
    // The optional itself is tested, so configuration 0 is answered as 0 and null means that none
    // is set.
    return Manager().fromSettings ? Value::Of(*Manager().fromSettings) : Value::Null();
}
Value SetFromSettings(Call& call) {
    if (call.Arg(0).type == Value::Type::Null) {
        Manager().fromSettings.reset();
    } else {
        // Int32 throws before the assignment happens, so a wrong value keeps the earlier
        // configuration.
        Manager().fromSettings = call.Int32(0, "the configuration (or null to derive it from the settings)");
    }
    return {};
}

Value GetRunning(Call&) {
    return Value::Of(Manager().running);
}
Value SetRunning(Call& call) {
    Manager().running = call.Int32(0, "the configuration");
    return {};
}

Value GetApplied(Call&) {
    // The array is built anew for each read. Pushing onto it in a script changes only that copy;
    // to change the state, a script assigns a whole array.
    Value list = Value::List();
    for (int configuration : Manager().applied)
        list.items.push_back(Value::Of(configuration));
    return list;
}
Value SetApplied(Call& call) {
    Manager().applied = call.Int32List(0, "the applied configurations");
    return {};
}

Value GetLockChar(Call&) {
    return Value::Of(std::string(1, Manager().lockChar));
}
Value SetLockChar(Call& call) {
    const std::string text = call.Text(0, "the lock character");
    // size() counts bytes: "*" passes, while an empty string and "é", two bytes in UTF-8, are
    // refused.
    if (text.size() != 1) call.TypeError("the lock character must be one character, not \"" + text + "\"");
    Manager().lockChar = text[0];
    return {};
}

// --- host.session

Value GetEnvironments(Call&) {
    Value list = Value::List();
    for (const zelbench::Environment& environment : Session().environments)
        list.items.push_back(
            Value::Object().Add("id", Value::Of(environment.id)).Add("name", Value::Of(environment.name)));
    return list;
}
Value SetEnvironments(Call& call) {
    const Value& value = call.Arg(0);
    if (value.type != Value::Type::List)
        call.TypeError("the environments must be an array, not " + value.Describe());
    // Gathered aside and moved in at the end, so a bad third item doesn't leave the first two
    // stored. An empty array is accepted and leaves no environments.
    std::vector<zelbench::Environment> environments;
    for (const Value& item : value.items) {
        // A null pointer stands both for an item that isn't an object and for a missing property,
        // so the test below must check the pointers before it looks at their types. Properties
        // other than id and name are ignored.
        const Value* id = item.type == Value::Type::Object ? item.Field("id") : nullptr;
        const Value* name = item.type == Value::Type::Object ? item.Field("name") : nullptr;
        if (!id || !name || id->type != Value::Type::String || name->type != Value::Type::String)
            call.TypeError("every environment must be an object {id, name} of two strings, not " +
                           item.Describe());
        environments.push_back({id->text, name->text});
    }
    Session().environments = std::move(environments);
    return {};
}

Value GetCurrent(Call&) {
    return Value::Of(Session().current);
}
Value SetCurrent(Call& call) {
    // Not looked up among the environments: an identifier that none of them has is stored too, and
    // SetEnvironments leaves this one untouched.
    Session().current = call.Text(0, "the environment identifier");
    return {};
}

Value EnvironmentRequests(Call&) {
    return Value::Strings(Session().environmentRequests);
}

// --- host.metadata

Value GetTypes(Call&) {
    // The same shape that SetTypes takes, so a script can keep this object, change the types and
    // assign it back later.
    Value types = Value::Object();
    for (const zelbench::ObjectType& type : zelbench::Metadata().types)
        types.Add(type.name, Value::Strings(type.attributes));
    return types;
}
Value SetTypes(Call& call) {
    const Value& value = call.Arg(0);
    if (value.type != Value::Type::Object)
        call.TypeError("the types must be an object of type names and arrays of attribute names, not " +
                       value.Describe());
    std::vector<zelbench::ObjectType> types;
    // names and items run side by side: {Door: ["Width"]} arrives as names[0] "Door" and items[0]
    // the list holding "Width", which gives a type Door with one attribute.
    for (std::size_t i = 0; i < value.names.size(); ++i) {
        const Value& attributes = value.items[i];
        zelbench::ObjectType type{value.names[i], {}};
        if (attributes.type != Value::Type::List)
            call.TypeError("the attributes of " + type.name + " must be an array, not " +
                           attributes.Describe());
        for (const Value& attribute : attributes.items) {
            if (attribute.type != Value::Type::String)
                call.TypeError("every attribute of " + type.name + " must be a string, not " +
                               attribute.Describe());
            type.attributes.push_back(attribute.text);
        }
        types.push_back(std::move(type));
    }
    // Replaces the whole set rather than merging: a type that the object doesn't name is gone, and
    // an empty object leaves none.
    zelbench::Metadata().types = std::move(types);
    return {};
}

} // namespace zelhost::services
