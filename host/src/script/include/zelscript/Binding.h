#pragma once
// Members of the script "host" object, written as plain C++ functions over Value trees. The kernel reads a
// call's arguments, pushes its result and turns its exceptions into script errors, so that no binding ever
// touches the script heap. The kernel implements this header; the bench publishes it to zelhost and tests
// (zelbench/ScriptBinding.h). It includes nothing of either.
#include "ZELTypes.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zelscript {

// A script object standing for a host object: its class (see Class) and what identifies the object within
// it. Pushing the same handle twice gives the same script object.
struct Handle {
    std::string className;
    std::uint64_t id = 0;
    std::string key;
};

// A script value as bindings see it. Functions and other objects that are neither arrays, plain objects
// nor handles arrive as Other.
struct ZEL_EXPORT Value {
    enum class Type { Undefined, Null, Boolean, Number, String, List, Object, Handle, Other };

    Type type = Type::Undefined;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<Value> items;       // List elements, or Object property values
    std::vector<std::string> names; // Object property names, beside items
    zelscript::Handle handle;

    static Value Null();
    static Value Of(bool boolean);
    static Value Of(double number);
    static Value Of(int number) { return Of(static_cast<double>(number)); }
    static Value Of(std::string text);
    static Value Of(const char* text) { return Of(std::string(text)); }
    static Value Of(zelscript::Handle handle);
    static Value List(std::vector<Value> items = {});
    static Value Strings(const std::vector<std::string>& texts);
    static Value Object();

    // Object: adds a property (in order). Returns *this for chaining.
    Value& Add(std::string name, Value value);
    // Object: the property of that name, or null.
    const Value* Field(std::string_view name) const;

    // What the value is, for error messages: "the number 3", "null", "an array"...
    std::string Describe() const;
};

// A number as a person reads it: integers without a fraction.
ZEL_EXPORT std::string FormatNumber(double number);

// A script error: TypeError for a value of the wrong type, RangeError for a number outside what the call
// accepts, Error for anything else that cannot be done.
struct ZEL_EXPORT ScriptError : std::runtime_error {
    enum class Kind { Error, TypeError, RangeError };
    ScriptError(Kind kind, const std::string& message) : std::runtime_error(message), kind(kind) {}
    Kind kind;
};

// State that the bindings keep for one world, destroyed with the world.
class ZEL_EXPORT WorldData {
public:
    virtual ~WorldData() = default;
};

// One call of a binding: its qualified name ("host.repository", "widget.click"), this, and the arguments.
// The checks below raise a script error that names the function, the argument and what it was.
class ZEL_EXPORT Call {
public:
    Call(const char* name, Value self, std::vector<Value> args, WorldData* data)
        : name_(name), self_(std::move(self)), args_(std::move(args)), data_(data) {}

    // Undefined past the last argument.
    const Value& Arg(std::size_t index) const;

    std::string Text(std::size_t index, const char* what) const;
    // A finite number.
    double Number(std::size_t index, const char* what) const;
    // A number without a fraction (else a TypeError) within the range of int (else a RangeError).
    int Int32(std::size_t index, const char* what) const;
    // An array whose every element is checked as Int32 checks an argument.
    std::vector<int> Int32List(std::size_t index, const char* what) const;
    bool Boolean(std::size_t index, const char* what) const;
    // The argument must be a handle of that class; else a TypeError.
    const zelscript::Handle& HandleOf(std::size_t index, const char* className, const char* what) const;
    // this must be a handle of that class; else a TypeError.
    const zelscript::Handle& Self(const char* className) const;
    // The same for a handle of any of those classes (a class and the classes that give its objects more
    // members); the TypeError names the first.
    const zelscript::Handle& HandleOf(std::size_t index, std::initializer_list<const char*> classNames,
                                      const char* what) const;
    const zelscript::Handle& Self(std::initializer_list<const char*> classNames) const;

    [[noreturn]] void TypeError(const std::string& problem) const;
    [[noreturn]] void RangeError(const std::string& problem) const;
    [[noreturn]] void Error(const std::string& problem) const;

    // The bindings' state of the world the call runs in (see zelbench::InstallHostObject); an Error in a
    // world that has none.
    template <class Data> Data& World() const {
        if (!data_) Error("the bindings keep no state in this world");
        return static_cast<Data&>(*data_);
    }

private:
    // Throws a script error of that kind, the problem prefixed with the function's name.
    [[noreturn]] void Raise(ScriptError::Kind kind, const std::string& problem) const;

    const char* name_;
    Value self_;
    std::vector<Value> args_;
    WorldData* data_;
};

using Native = Value (*)(Call& call);

// What the reference of the members says of one (zelhost help scripting): how a script writes it, what it
// does, and an example. The kernel installs members without reading it.
struct Doc {
    const char* signature = ""; // "get(key)", "name"
    const char* text = "";
    const char* example = "";
};

// A member of a script object: a function, a property (getter and setter), a read-only property (assigning
// it raises a TypeError instead of being silently ignored), or a plain object with members of its own.
struct Member {
    enum class Kind { Function, Property, ReadOnlyProperty, Object };
    const char* name;
    Kind kind;
    Native function = nullptr; // Function: the function; properties: the getter
    Native setter = nullptr;   // Property only
    std::span<const Member> members = {};
    zelscript::Doc doc = {};
};
constexpr Member Function(const char* name, Native function, Doc doc = {}) {
    return {name, Member::Kind::Function, function, nullptr, {}, doc};
}
constexpr Member Property(const char* name, Native getter, Native setter, Doc doc = {}) {
    return {name, Member::Kind::Property, getter, setter, {}, doc};
}
constexpr Member ReadOnly(const char* name, Native getter, Doc doc = {}) {
    return {name, Member::Kind::ReadOnlyProperty, getter, nullptr, {}, doc};
}
constexpr Member Object(const char* name, std::span<const Member> members, Doc doc = {}) {
    return {name, Member::Kind::Object, nullptr, nullptr, members, doc};
}

// The members shared by every handle of a class. scriptName names them in errors ("widget.click"); doc
// tells what its objects are and how a script comes by one.
struct Class {
    const char* name;
    const char* scriptName;
    std::span<const Member> members;
    zelscript::Doc doc = {};
};

// Everything the bindings add: the members of "host" and the classes of the handles they give out.
struct HostObject {
    std::span<const Member> members;
    std::span<const Class> classes;
};

// A function for the many operations that take nothing and answer nothing: applies operation (a member
// function without arguments) to what target(call) names.
template <auto target, auto operation> Value Apply(Call& call) {
    std::invoke(operation, target(call));
    return {};
}

} // namespace zelscript
