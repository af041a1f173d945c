#pragma once
// The one crossing between zelhost's script bindings and the script heap. A binding is a plain C++ function
// over Value trees: this unit reads its arguments, pushes its result and turns its exceptions into script
// errors. Duktape reports errors by unwinding with longjmp, so every Duktape step that can fail runs here
// under a catchpoint, in a body that owns nothing, and no binding ever calls Duktape itself.
#include "zelbench/Script.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zelhost::script {

// A script object standing for a host object: its class (see DefineClass) and what identifies the object
// within it. Pushing the same handle twice gives the same script object.
struct Handle {
    std::string className;
    std::uint64_t id = 0;
    std::string key;
};

// A script value as bindings see it. Functions and other objects that are neither arrays, plain objects
// nor handles arrive as Other.
struct Value {
    enum class Type { Undefined, Null, Boolean, Number, String, List, Object, Handle, Other };

    Type type = Type::Undefined;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<Value> items;       // List elements, or Object property values
    std::vector<std::string> names; // Object property names, beside items
    script::Handle handle;

    static Value Null();
    static Value Of(bool boolean);
    static Value Of(double number);
    static Value Of(int number) { return Of(static_cast<double>(number)); }
    static Value Of(std::string text);
    static Value Of(const char* text) { return Of(std::string(text)); }
    static Value Of(script::Handle handle);
    static Value List(std::vector<Value> items = {});
    static Value Strings(const std::vector<std::string>& texts);
    static Value Object();

    // Object: adds a property (in order). Returns *this for chaining.
    Value& Add(std::string name, Value value);
    // Object: the property of that name, or null.
    const Value* Field(std::string_view name) const;

    bool IsNullish() const { return type == Type::Undefined || type == Type::Null; }
    // What the value is, for error messages: "a number", "null", "an array"...
    std::string Describe() const;
};

// A number as a person reads it: integers without a fraction.
std::string FormatNumber(double number);

// A script error: TypeError for a value of the wrong type, Error for anything else that cannot be done.
struct ScriptError : std::runtime_error {
    enum class Kind { Error, TypeError, RangeError };
    ScriptError(Kind kind, const std::string& message) : std::runtime_error(message), kind(kind) {}
    Kind kind;
};

class WorldData;

// One call of a binding: its qualified name ("host.repository", "widget.click"), this, and the arguments.
class Call {
public:
    Call(const char* name, Value self, std::vector<Value> args, WorldData* data)
        : name_(name), self_(std::move(self)), args_(std::move(args)), data_(data) {}

    const char* Name() const { return name_; }
    const Value& This() const { return self_; }
    std::size_t Count() const { return args_.size(); }
    // Undefined past the last argument.
    const Value& Arg(std::size_t index) const;

    // The argument as that type, else a TypeError naming the function, the argument and what it was.
    std::string Text(std::size_t index, const char* what) const;
    double Number(std::size_t index, const char* what) const;
    // An integer number within [minimum, maximum].
    long long Integer(std::size_t index, const char* what, long long minimum, long long maximum) const;
    int Int32(std::size_t index, const char* what) const;
    bool Boolean(std::size_t index, const char* what) const;
    // The argument must be a handle of that class; else a TypeError.
    const script::Handle& HandleOf(std::size_t index, const char* className, const char* what) const;
    // this must be a handle of that class; else a TypeError.
    const script::Handle& Self(const char* className) const;

    [[noreturn]] void TypeError(const std::string& problem) const;
    [[noreturn]] void Error(const std::string& problem) const;

    // The bindings' state of the world the call runs in (AttachWorldData).
    template <class Data> Data& World() const { return static_cast<Data&>(*data_); }

private:
    const char* name_;
    Value self_;
    std::vector<Value> args_;
    WorldData* data_;
};

using Native = Value (*)(Call& call);

// A member of a script object: a method, or an accessor property (read-only without a setter: assigning it
// then raises a TypeError instead of being silently ignored).
struct Member {
    const char* name;
    Native method = nullptr;
    Native getter = nullptr;
    Native setter = nullptr;
};
constexpr Member Method(const char* name, Native method) {
    return {name, method, nullptr, nullptr};
}
constexpr Member Property(const char* name, Native getter, Native setter = nullptr) {
    return {name, nullptr, getter, setter};
}

// A method for the many operations that take nothing and answer nothing: applies operation (a member
// function without arguments) to what target(call) names.
template <auto target, auto operation> Value Apply(Call& call) {
    std::invoke(operation, target(call));
    return {};
}

// State that the bindings keep for one world, destroyed with the world's heap.
class WorldData {
public:
    virtual ~WorldData() = default;
};

// Runs define, which throws on failure, for a binding installer (zelbench::AddScriptBinding): a failure is
// reported on standard error and becomes the Duktape error by which the kernel learns of it.
void Install(duk_context* ctx, void (*define)(duk_context* ctx));
// Installs a unit's bindings, define(ctx), in every new world through Install.
#define ZELHOST_SCRIPT_BINDINGS(define)                                                                      \
    void zelhostInstall##define(duk_context* ctx, ES::World& /*world*/) {                                    \
        ::zelhost::script::Install(ctx, define);                                                             \
    }                                                                                                        \
    ZELBENCH_SCRIPT_BINDING(zelhostInstall##define)

// The functions below take the context of a binding installer (zelbench::AddScriptBinding): they run
// their Duktape steps under catchpoints of their own and report failure by throwing std::runtime_error.

// Gives the world its bindings' state; it is destroyed when the heap is (with the heap's finalizers).
void AttachWorldData(duk_context* ctx, std::unique_ptr<WorldData> data);
// Adds the members to the object on top of the stack; prefix names them in errors ("host.editability").
void DefineMembers(duk_context* ctx, const char* prefix, std::span<const Member> members);
// Defines the members of every handle of that class; prefix names them in errors ("widget").
void DefineClass(duk_context* ctx, const char* className, const char* prefix,
                 std::span<const Member> members);
// Adds a plain object named name to the object on top of the stack, with those members.
void DefineObject(duk_context* ctx, const char* name, const char* prefix, std::span<const Member> members);

} // namespace zelhost::script
