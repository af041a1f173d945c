// The bindings' values and the checks of a call's arguments.
#include "zelscript/Binding.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace zelscript {

// Whole numbers smaller than 1e15 in size go through long long, so 3.0 gives "3" and -0.0 gives
// "0". The rest use up to 15 significant digits: 0.1 gives "0.1" and 1e15 gives "1e+15". The size
// test must precede the cast, which is undefined for a double that long long cannot hold.
std::string FormatNumber(double number) {
    // NaN and the infinities get the spelling scripts use, where printf would write nan and inf.
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    if (std::trunc(number) == number && std::fabs(number) < 1e15)
        return std::to_string(static_cast<long long>(number));
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", number);
    return text;
}

Value Value::Null() {
    Value value;
    value.type = Type::Null;
    return value;
}

Value Value::Of(bool boolean) {
    Value value;
    value.type = Type::Boolean;
    value.boolean = boolean;
    return value;
}

Value Value::Of(double number) {
    Value value;
    value.type = Type::Number;
    value.number = number;
    return value;
}

Value Value::Of(std::string text) {
    Value value;
    value.type = Type::String;
    value.text = std::move(text);
    return value;
}

Value Value::Of(zelscript::Handle handle) {
    Value value;
    value.type = Type::Handle;
    value.handle = std::move(handle);
    return value;
}

Value Value::List(std::vector<Value> items) {
    Value value;
    value.type = Type::List;
    value.items = std::move(items);
    return value;
}

Value Value::Strings(const std::vector<std::string>& texts) {
    Value list = List();
    for (const std::string& text : texts)
        list.items.push_back(Of(text));
    return list;
}

Value Value::Object() {
    Value value;
    value.type = Type::Object;
    return value;
}

// Keeps names and items parallel: names[i] belongs to items[i], which Field and PushValue rely on.
// Returning the value itself lets calls be chained. Duplicate names are not looked for.
Value& Value::Add(std::string name, Value value) {
    names.push_back(std::move(name));
    items.push_back(std::move(value));
    return *this;
}

// Gives the first field of that name, or null. The pointer leads into items, so a later Add may
// invalidate it.
const Value* Value::Field(std::string_view name) const {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return &items[i];
    return nullptr;
}

// Worded to follow "not" in an error message. Numbers and booleans show their value, while strings
// and containers show only their type, which keeps messages short.
std::string Value::Describe() const {
    switch (type) {
    case Type::Undefined:
        return "undefined";
    case Type::Null:
        return "null";
    case Type::Boolean:
        return boolean ? "true" : "false";
    case Type::Number:
        return "the number " + FormatNumber(number);
    case Type::String:
        return "a string";
    case Type::List:
        return "an array";
    case Type::Object:
        return "an object";
    case Type::Handle:
        return "a " + handle.className + " object";
    case Type::Other:
        break;
    }
    return "a function or other object";
}

// An index past the end gives a shared default value rather than reading outside args_, so the
// checks below treat a missing argument like any other value of the wrong type.
const Value& Call::Arg(std::size_t index) const {
    static const Value undefined;
    return index < args_.size() ? args_[index] : undefined;
}

// Raise throws, so this and the two functions below never return. The argument checks depend on
// that: they go on to use the value straight after the failed-test branch.
void Call::TypeError(const std::string& problem) const {
    Raise(ScriptError::Kind::TypeError, problem);
}

void Call::RangeError(const std::string& problem) const {
    Raise(ScriptError::Kind::RangeError, problem);
}

void Call::Error(const std::string& problem) const {
    Raise(ScriptError::Kind::Error, problem);
}

std::string Call::Text(std::size_t index, const char* what) const {
    const Value& value = Arg(index);
    if (value.type != Value::Type::String)
        TypeError(std::string(what) + " must be a string, not " + value.Describe());
    return value.text;
}

// NaN and both infinities have the type Number but are refused here, with a TypeError.
double Call::Number(std::size_t index, const char* what) const {
    const Value& value = Arg(index);
    if (value.type != Value::Type::Number || !std::isfinite(value.number))
        TypeError(std::string(what) + " must be a finite number, not " + value.Describe());
    return value.number;
}

namespace {

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

std::string IntRange() {
    return " from " + std::to_string(kIntMin) + " to " + std::to_string(kIntMax);
}

// The one check of a script number that is to become an int: nothing when it fits, else the kind of error
// it raises. The range is compared in doubles, which hold every int exactly, so nothing is converted
// before it is known to fit.
std::optional<ScriptError::Kind> Int32Misfit(const Value& value) {
    // Separates a value of the wrong sort from an integer that is too large. A string, NaN and 2.5
    // give a TypeError; 2147483648 gives a RangeError. The infinities skip the fraction test
    // because of isfinite and fail the range comparison below, so they are range errors too.
    if (value.type != Value::Type::Number || std::isnan(value.number) ||
        (std::isfinite(value.number) && std::trunc(value.number) != value.number))
        return ScriptError::Kind::TypeError;
    if (value.number < kIntMin || value.number > kIntMax) return ScriptError::Kind::RangeError;
    return std::nullopt;
}

} // namespace

// Puts the called function's name before the problem, so every error raised by these checks says
// which call failed.
void Call::Raise(ScriptError::Kind kind, const std::string& problem) const {
    throw ScriptError(kind, std::string(name_) + ": " + problem);
}

// For 2.5 passed as "size" the message reads "size must be an integer from -2147483648 to
// 2147483647, not the number 2.5", after the function's name.
int Call::Int32(std::size_t index, const char* what) const {
    const Value& value = Arg(index);
    if (const auto misfit = Int32Misfit(value))
        Raise(*misfit, std::string(what) + " must be an integer" + IntRange() + ", not " + value.Describe());
    // The cast is defined because Int32Misfit has already ruled out NaN, fractions and values
    // outside int.
    return static_cast<int>(value.number);
}

// Converts all elements or none: the first misfit throws, naming its position counted from 0. An
// empty array is accepted and gives an empty vector.
std::vector<int> Call::Int32List(std::size_t index, const char* what) const {
    const Value& value = Arg(index);
    // A lambda, so the text is put together only when a check fails.
    const auto expected = [what] { return std::string(what) + " must be an array of integers" + IntRange(); };
    if (value.type != Value::Type::List) TypeError(expected() + ", not " + value.Describe());
    std::vector<int> integers;
    for (std::size_t i = 0; i < value.items.size(); ++i) {
        const Value& item = value.items[i];
        if (const auto misfit = Int32Misfit(item))
            Raise(*misfit, expected() + ", but element " + std::to_string(i) + " is " + item.Describe());
        integers.push_back(static_cast<int>(item.number));
    }
    return integers;
}

bool Call::Boolean(std::size_t index, const char* what) const {
    const Value& value = Arg(index);
    if (value.type != Value::Type::Boolean)
        TypeError(std::string(what) + " must be true or false, not " + value.Describe());
    return value.boolean;
}

namespace {

// Class names must match exactly. A handle of a derived class passes only if its own name is in
// the list.
bool OfClass(const Value& value, std::initializer_list<const char*> classNames) {
    if (value.type != Value::Type::Handle) return false;
    for (const char* className : classNames)
        if (value.handle.className == className) return true;
    return false;
}

} // namespace

const Handle& Call::HandleOf(std::size_t index, const char* className, const char* what) const {
    // The braces select the overload taking a list; passing className bare would call this same
    // function without end.
    return HandleOf(index, {className}, what);
}

// Accepts any of the listed classes, but the message names only the first, so the list must not be
// empty and should begin with the most telling name. The reference returned leads into the call's
// own arguments and must not outlive them.
const Handle& Call::HandleOf(std::size_t index, std::initializer_list<const char*> classNames,
                             const char* what) const {
    const Value& value = Arg(index);
    if (!OfClass(value, classNames))
        TypeError(std::string(what) + " must be a " + *classNames.begin() + " object, not " +
                  value.Describe());
    return value.handle;
}

const Handle& Call::Self(const char* className) const {
    return Self({className});
}

// Checks the object the function was called on, which a script can choose freely, for instance by
// detaching a method and calling it alone. The message then describes what was found in its place.
const Handle& Call::Self(std::initializer_list<const char*> classNames) const {
    if (!OfClass(self_, classNames))
        TypeError(std::string("called on ") + self_.Describe() + " instead of a " + *classNames.begin() +
                  " object");
    return self_.handle;
}

} // namespace zelscript
