// The host object's bindings as zelhost installs them: a table checked whole before anything is defined,
// arguments checked on the way in, and every failure of a binding reaching the script as an error of the
// right kind. The tables here are the test's own.
#include "ES.h"
#include "zelbench/Script.h"
#include "zelbench/ScriptBinding.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <span>
#include <stdexcept>

namespace {

using ::testing::HasSubstr;
using zelscript::Call;
using zelscript::Member;
using zelscript::Value;

Value Nothing(Call&) {
    return {};
}

int stored = 0;
Value GetStored(Call&) {
    return Value::Of(stored);
}
Value SetStored(Call& call) {
    stored = call.Int32(0, "the value");
    return {};
}

// The integers it was given, joined by "|", as the binding read them.
Value Int32(Call& call) {
    return Value::Of(std::to_string(call.Int32(0, "the number")));
}
Value Int32List(Call& call) {
    std::string joined;
    for (int number : call.Int32List(0, "the numbers"))
        joined += (joined.empty() ? "" : "|") + std::to_string(number);
    return Value::Of(joined);
}

Value FailsPlainly(Call&) {
    throw std::runtime_error("the disk is full");
}
Value FailsOddly(Call&) {
    throw 42;
}
Value RunsOutOfMemory(Call&) {
    throw std::bad_alloc();
}
Value RaisesRangeError(Call& call) {
    call.RangeError("too far");
}

// The handle of the one object of class "Thing".
Value MakeThing(Call&) {
    return Value::Of(zelscript::Handle{"Thing", 7, "seven"});
}
Value ThingKey(Call& call) {
    return Value::Of(call.Self("Thing").key);
}
// Class "BigThing" gives its one object the members of a thing and more; these take either.
Value MakeBigThing(Call&) {
    return Value::Of(zelscript::Handle{"BigThing", 8, "eight"});
}
Value AnyThingKey(Call& call) {
    return Value::Of(call.Self({"Thing", "BigThing"}).key);
}
Value KeyOf(Call& call) {
    return Value::Of(call.HandleOf(0, {"Thing", "BigThing"}, "the thing").key);
}

constexpr Member kInner[] = {zelscript::Property("stored", GetStored, SetStored)};
constexpr Member kTest[] = {
    zelscript::Function("nothing", Nothing),
    zelscript::ReadOnly("fixed", GetStored),
    zelscript::Object("inner", kInner),
    zelscript::Function("int32", Int32),
    zelscript::Function("int32List", Int32List),
    zelscript::Function("failsPlainly", FailsPlainly),
    zelscript::Function("failsOddly", FailsOddly),
    zelscript::Function("runsOutOfMemory", RunsOutOfMemory),
    zelscript::Function("raisesRangeError", RaisesRangeError),
    zelscript::Function("thing", MakeThing),
    zelscript::Function("bigThing", MakeBigThing),
    zelscript::Function("keyOf", KeyOf),
};
constexpr Member kThing[] = {zelscript::ReadOnly("key", ThingKey),
                             zelscript::ReadOnly("anyKey", AnyThingKey)};
constexpr Member kBigThing[] = {zelscript::ReadOnly("anyKey", AnyThingKey),
                                zelscript::Function("more", Nothing)};
constexpr zelscript::Class kClasses[] = {{"Thing", "thing", kThing}, {"BigThing", "thing", kBigThing}};

class HostBindingTest : public ::testing::Test {
protected:
    void SetUp() override { stored = 0; }

    std::string Run(const std::string& source) {
        const zelbench::ScriptOutcome outcome = zelbench::RunScript(world_, source, "binding.js");
        EXPECT_TRUE(outcome.ok) << source << ": " << outcome.error;
        return outcome.value;
    }
    // "= value" of the expression, or the error it throws as "Name: message".
    std::string Outcome(const std::string& expression) {
        return Run("try { '= ' + (" + expression + ") } catch (e) { e.name + ': ' + e.message }");
    }

    ES::World world_;
};

TEST_F(HostBindingTest, MembersOfEveryKind) {
    zelbench::InstallHostObject(world_, {kTest, kClasses});
    EXPECT_EQ(Outcome("[typeof host.nothing, typeof host.inner, host.fixed, host.inner.stored]"),
              "= function,object,0,0");
    EXPECT_EQ(Outcome("host.inner.stored = 5, [host.inner.stored, host.fixed]"), "= 5,5");
    EXPECT_EQ(Outcome("host.fixed = 1"), "TypeError: host.fixed: it is read-only");
    EXPECT_EQ(Outcome("[host.thing().key, host.thing() === host.thing()]"), "= seven,true");
    EXPECT_EQ(
        Outcome("Object.getOwnPropertyDescriptor(Object.getPrototypeOf(host.thing()), 'key').get.call({})"),
        "TypeError: thing.key: called on a function or other object instead of a Thing object");
}

// A script lists the members of the host object, of its objects and of every handle, in the table's order,
// and a handle's own members are its class's.
TEST_F(HostBindingTest, MembersAreListed) {
    zelbench::InstallHostObject(world_, {kTest, kClasses});
    EXPECT_EQ(Outcome("Object.keys(host).slice(0, 4)"), "= args,nothing,fixed,inner");
    EXPECT_EQ(Outcome("Object.keys(host.inner)"), "= stored");
    EXPECT_EQ(Outcome("Object.keys(host.thing())"), "= key,anyKey");
    EXPECT_EQ(Outcome("Object.keys(host.bigThing())"), "= anyKey,more");
    EXPECT_EQ(
        Outcome(
            "[host.bigThing().anyKey, host.bigThing().more === Object.getPrototypeOf(host.bigThing()).more]"),
        "= eight,true");
    EXPECT_EQ(Outcome("host.thing().key = 'other'"), "TypeError: thing.key: it is read-only");
}

// A member that two classes share takes the handles of both, and names the first in its errors.
TEST_F(HostBindingTest, AMemberOfTwoClassesTakesEither) {
    zelbench::InstallHostObject(world_, {kTest, kClasses});
    EXPECT_EQ(Outcome("[host.thing().anyKey, host.bigThing().anyKey, typeof host.bigThing().more]"),
              "= seven,eight,function");
    EXPECT_EQ(Outcome("[host.keyOf(host.thing()), host.keyOf(host.bigThing())]"), "= seven,eight");
    EXPECT_EQ(Outcome("host.keyOf({})"),
              "TypeError: host.keyOf: the thing must be a Thing object, not an object");
    EXPECT_EQ(
        Outcome(
            "Object.getOwnPropertyDescriptor(Object.getPrototypeOf(host.bigThing()), 'anyKey').get.call({})"),
        "TypeError: thing.anyKey: called on a function or other object instead of a Thing object");
}

// A table with a name twice, or with a member that lacks what its kind needs, fails whole: nothing of it is
// defined, and the message names the member.
TEST_F(HostBindingTest, AWrongTableFailsAndDefinesNothing) {
    static constexpr Member twice[] = {zelscript::Function("first", Nothing),
                                       zelscript::Function("dup", Nothing),
                                       zelscript::ReadOnly("dup", GetStored)};
    static constexpr Member innerTwice[] = {zelscript::Function("x", Nothing),
                                            zelscript::Function("x", Nothing)};
    static constexpr Member nested[] = {zelscript::Function("first", Nothing),
                                        zelscript::Object("inner", innerTwice)};
    static constexpr Member taken[] = {zelscript::Function("first", Nothing),
                                       zelscript::Function("args", Nothing)};
    static constexpr Member noSetter[] = {zelscript::Function("first", Nothing),
                                          {"half", Member::Kind::Property, GetStored}};
    static constexpr Member noFunction[] = {zelscript::Function("first", Nothing),
                                            zelscript::Function("empty", nullptr)};
    static constexpr Member first[] = {zelscript::Function("first", Nothing)};
    static constexpr zelscript::Class classTwice[] = {{"Thing", "thing", kThing}, {"Thing", "other", kThing}};
    static constexpr Member thingTwice[] = {zelscript::ReadOnly("key", ThingKey),
                                            zelscript::Function("key", Nothing)};
    static constexpr zelscript::Class classMemberTwice[] = {{"Thing", "thing", thingTwice}};
    const struct {
        const char* what;
        zelscript::HostObject table;
        const char* message;
    } cases[] = {
        {"a member twice", {twice, {}}, "host.dup is listed twice"},
        {"a nested member twice", {nested, {}}, "host.inner.x is listed twice"},
        {"a name of the kernel's own", {taken, {}}, "host.args is defined already"},
        {"a property without a setter", {noSetter, {}}, "host.half needs a getter and a setter"},
        {"a function without a function", {noFunction, {}}, "host.empty needs exactly one function"},
        {"a class twice", {first, classTwice}, "class Thing is listed twice"},
        {"a class member twice", {first, classMemberTwice}, "thing.key is listed twice"},
    };
    for (const auto& c : cases) {
        try {
            zelbench::InstallHostObject(world_, c.table);
            ADD_FAILURE() << c.what << ": installed";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.what;
        }
        EXPECT_EQ(Outcome("typeof host.first"), "= undefined") << c.what;
    }
}

TEST_F(HostBindingTest, ATableInstallsOnce) {
    zelbench::InstallHostObject(world_, {kTest, kClasses});
    EXPECT_THROW(zelbench::InstallHostObject(world_, {kTest, {}}), std::runtime_error);
    static constexpr Member other[] = {zelscript::Function("other", Nothing)};
    EXPECT_THROW(zelbench::InstallHostObject(world_, {other, kClasses}), std::runtime_error)
        << "a class defined already";
    EXPECT_EQ(Outcome("typeof host.other"), "= undefined");
}

// A call with one argument, and what comes of it.
struct ArgumentCase {
    const char* argument;
    const char* error; // null when the call answers
    const char* seen;  // what the call answered, or how the error's message ends
};

// Every number that is no int fails with an error that names the function and the value: a TypeError for
// what is no integer at all, a RangeError for an integer outside int's range.
// clang-format off
constexpr ArgumentCase kIntegerCases[] = {
    {"0", nullptr, "0"},
    {"-0", nullptr, "0"},
    {"2147483647", nullptr, "2147483647"},
    {"-2147483648", nullptr, "-2147483648"},
    {"1e3", nullptr, "1000"},
    {"2147483648", "RangeError", "not the number 2147483648"},
    {"-2147483649", "RangeError", "not the number -2147483649"},
    {"1e20", "RangeError", "not the number 1e+20"},
    {"-1e20", "RangeError", "not the number -1e+20"},
    {"Infinity", "RangeError", "not the number Infinity"},
    {"-Infinity", "RangeError", "not the number -Infinity"},
    {"NaN", "TypeError", "not the number NaN"},
    {"1.5", "TypeError", "not the number 1.5"},
    {"1e-300", "TypeError", "not the number 1e-300"},
    {"'3'", "TypeError", "not a string"},
    {"null", "TypeError", "not null"},
    {"undefined", "TypeError", "not undefined"},
    {"true", "TypeError", "not true"},
    {"[3]", "TypeError", "not an array"},
};
constexpr ArgumentCase kIntegerListCases[] = {
    {"[]", nullptr, ""},
    {"[1, -2, 2147483647]", nullptr, "1|-2|2147483647"},
    {"[1e20]", "RangeError", "but element 0 is the number 1e+20"},
    {"[0, -1e20]", "RangeError", "but element 1 is the number -1e+20"},
    {"[Infinity]", "RangeError", "but element 0 is the number Infinity"},
    {"[NaN]", "TypeError", "but element 0 is the number NaN"},
    {"[3, 2.5]", "TypeError", "but element 1 is the number 2.5"},
    {"['1']", "TypeError", "but element 0 is a string"},
    {"[1, , 3]", "TypeError", "but element 1 is undefined"},
    {"'1,2'", "TypeError", "not a string"},
    {"5", "TypeError", "not the number 5"},
};
// clang-format on

TEST_F(HostBindingTest, IntegerArgumentsAreChecked) {
    zelbench::InstallHostObject(world_, {kTest, kClasses});
    const struct {
        const char* function;
        std::string message; // the start of every error's message
        std::span<const ArgumentCase> cases;
    } functions[] = {
        {"host.int32", "the number must be an integer from -2147483648 to 2147483647, ", kIntegerCases},
        {"host.int32List", "the numbers must be an array of integers from -2147483648 to 2147483647, ",
         kIntegerListCases},
    };
    for (const auto& f : functions)
        for (const ArgumentCase& c : f.cases)
            EXPECT_EQ(Outcome(std::string(f.function) + "(" + c.argument + ")"),
                      c.error ? c.error + (": " + std::string(f.function) + ": " + f.message) + c.seen
                              : std::string("= ") + c.seen)
                << f.function << "(" << c.argument << ")";
}

// Only a failed allocation is said to be one; any other exception of a binding is an Error that names it.
TEST_F(HostBindingTest, FailuresReachTheScriptAsTheirKind) {
    zelbench::InstallHostObject(world_, {kTest, kClasses});
    EXPECT_EQ(Outcome("host.failsPlainly()"), "Error: host.failsPlainly: the disk is full");
    EXPECT_EQ(Outcome("host.failsOddly()"),
              "Error: host.failsOddly: failed with an exception that is not a std::exception");
    EXPECT_EQ(Outcome("host.runsOutOfMemory()"), "RangeError: host.runsOutOfMemory: out of memory");
    EXPECT_EQ(Outcome("host.raisesRangeError()"), "RangeError: host.raisesRangeError: too far");
}

} // namespace
