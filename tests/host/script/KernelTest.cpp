// The kernel as any library meets it: declaring functions, the argument a script passes, strings, errors,
// print and the report of an uncaught error. The functions here are the test's own.
#include "ES.h"
#include "zelbench/Script.h"
#include "zelbench/ScriptBinding.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using ::testing::HasSubstr;

// The declared functions receive only their argument, so they take the world for their result
// strings from here. It must be set before a script calls one of them.
ES::World* currentWorld = nullptr;

// "V" or "N" for the argument, then name=value of each own property, as the library's functions read them.
ES::String* Describe(ES::Array& argument) {
    // null, undefined and a call without an argument give "N"; everything else, even 5 or an empty
    // object, gives "V". An argument without own names ends there, with no bar.
    ZELUnicodeString text(argument.IsValued() ? "V" : "N");
    const ES::Array names = ES::Array::Cast(argument.GetOwnPropertyNames());
    // Names are listed once, but each value is fetched in its own turn. A toString run for element
    // 0 can therefore still change what is read for element 1.
    for (std::uint32_t i = 0; i < names.Length(); ++i) {
        const ES::Value value = argument.Get(names.Get(i));
        // ToString can run the script's own code and so can throw; values that are null or
        // undefined are marked instead of converted. ['a', 'b'] gives "V|0=a,1=b".
        text += ZELUnicodeString(i == 0 ? "|" : ",") + names.Get(i).ToString() + ZELUnicodeString("=") +
                (value.IsValued() ? value.ToString() : ZELUnicodeString("<not valued>"));
    }
    return ES::String::NewPtr(currentWorld, text);
}

// The first own property's text.
ES::String* Echo(ES::Array& argument) {
    // The argument needs at least one own property, as there is no check for an empty list.
    const ES::Array names = ES::Array::Cast(argument.GetOwnPropertyNames());
    return ES::String::NewPtr(currentWorld, argument.Get(names.Get(0u)).ToString());
}

// The list of names read past its end, then the whole list as text.
ES::String* Beyond(ES::Array& argument) {
    const ES::Array names = ES::Array::Cast(argument.GetOwnPropertyNames());
    // The index equals the length, so it is one past the last name: for {a: 1, b: 2} it reads
    // index 2.
    return ES::String::NewPtr(currentWorld, names.Get(names.Length()).ToString() + ZELUnicodeString("|") +
                                                names.ToString());
}

// The exception leaves through the kernel, which has to turn it into an error the script can
// catch.
ES::String* Fail(ES::Array&) {
    throw std::runtime_error("out of paper");
}

// A null result stands for undefined in the script.
ES::String* Nothing(ES::Array&) {
    return nullptr;
}

// Values a library keeps beyond the call that gave them.
ES::Value keptArgument;
// These outlive the call and the script run that filled them, so TearDown has to empty them before
// the world goes.
ES::Value keptNames;
ES::Value keptElement;

// Three kinds of value are kept: the argument itself, the list made from it and one element. The
// element is kept as a value, not as text, so its toString first runs in Recall.
ES::String* Keep(ES::Array& argument) {
    keptArgument = argument;
    keptNames = argument.GetOwnPropertyNames();
    keptElement = argument.Get(ES::Array::Cast(keptNames).Get(0u));
    return nullptr;
}

// Its own argument is ignored. The answer joins the kept element's text, the second name and the
// second element, so each kept value has to be usable still.
ES::String* Recall(ES::Array&) {
    const ES::Array names = ES::Array::Cast(keptNames);
    return ES::String::NewPtr(currentWorld, keptElement.ToString() + ZELUnicodeString(" ") +
                                                names.Get(1u).ToString() + ZELUnicodeString(" ") +
                                                ES::Array::Cast(keptArgument).Get(1u).ToString());
}

// A binding of the host object, as zelhost installs its own.
zelscript::Value Answer(zelscript::Call&) {
    return zelscript::Value::Of(42);
}
constexpr zelscript::Member kAnswer[] = {zelscript::ReadOnly("answer", Answer)};

// Each test gets a fresh world, so globals, declarations and changed prototypes do not carry over
// to the next one.
class KernelTest : public ::testing::Test {
protected:
    void SetUp() override {
        world_ = std::make_unique<ES::World>();
        currentWorld = world_.get();
        zelbench::SetScriptPrint(*world_, [this](const std::string& line) { printed_.push_back(line); });
    }
    void TearDown() override {
        // TearDown runs before the fixture's members are destroyed, so the kept values are
        // released while their world still exists.
        keptArgument = keptNames = keptElement = ES::Value();
        currentWorld = nullptr;
    }

    // Each call makes and commits a namespace of its own, so a test can declare several functions
    // one after another. A failed assertion here returns from this helper only; the test itself
    // goes on.
    void Declare(const char* name, ES::FunctionPtr::StringFromArray function) {
        ES::Namespace functions = world_->GetNamespaceProvider()->NewNamespace();
        ASSERT_TRUE(
            functions.AddFunction("ES::String*", name, ES::FunctionPtr(function), "ES::Array&").IsValid());
        ASSERT_TRUE(functions.Commit());
    }
    // The value is the text of the source's last expression. A script that fails marks the test as
    // failed but still returns, so the caller's comparison runs too.
    std::string Run(const std::string& source) {
        const zelbench::ScriptOutcome outcome = zelbench::RunScript(*world_, source, "kernel.js");
        EXPECT_TRUE(outcome.ok) << source << ": " << outcome.error;
        return outcome.value;
    }
    std::string Error(const std::string& source) {
        const zelbench::ScriptOutcome outcome = zelbench::RunScript(*world_, source, "kernel.js");
        EXPECT_FALSE(outcome.ok) << source;
        return outcome.error;
    }

    std::unique_ptr<ES::World> world_;
    std::vector<std::string> printed_;
};

TEST_F(KernelTest, DeclaredFunctionsBecomeGlobalsAtCommit) {
    ES::Namespace functions = world_->GetNamespaceProvider()->NewNamespace();
    const ES::Signature signature =
        functions.AddFunction("ES::String*", "describe", ES::FunctionPtr(Describe), "ES::Array&");
    EXPECT_TRUE(signature.IsValid());
    EXPECT_EQ(signature.Name(), "describe");
    // Adding a function only records it: until Commit, the name is unknown to scripts.
    EXPECT_EQ(Run("typeof describe"), "undefined");
    EXPECT_TRUE(functions.Commit());
    EXPECT_EQ(Run("typeof describe"), "function");
    EXPECT_EQ(Run("describe(['x'])"), "V|0=x");

    const std::vector<zelbench::ScriptDeclaration> declarations = zelbench::ScriptDeclarations(*world_);
    ASSERT_EQ(declarations.size(), 1u);
    EXPECT_EQ(declarations[0].returnType, "ES::String*");
    EXPECT_EQ(declarations[0].parameterTypes, "ES::Array&");
    EXPECT_TRUE(declarations[0].accepted);
    EXPECT_TRUE(declarations[0].committed);
    EXPECT_EQ(zelbench::ScriptCommits(*world_), 1);
}

TEST_F(KernelTest, RefusedDeclarationsNeverBecomeGlobals) {
    Declare("taken", Describe);
    struct Case {
        const char* returnType;
        const char* name;
        ES::FunctionPtr::StringFromArray function;
        const char* parameterTypes;
    };
    // The last case offers Echo under a name that is already committed. Echo would answer "a" to
    // ['a', 'b'] where Describe answers "V|0=a,1=b", so the check further down shows which of the
    // two is in force.
    const Case cases[] = {
        {"ES::Value", "wrongReturn", Describe, "ES::Array&"},
        {"ES::String*", "wrongParameters", Describe, "ES::Value&"},
        {"ES::String*", "", Describe, "ES::Array&"},
        {"ES::String*", nullptr, Describe, "ES::Array&"},
        {"ES::String*", "noFunction", nullptr, "ES::Array&"},
        {nullptr, "noTypes", Describe, nullptr},
        {"ES::String*", "taken", Echo, "ES::Array&"},
    };
    ES::Namespace functions = world_->GetNamespaceProvider()->NewNamespace();
    for (const Case& c : cases) {
        const ES::Signature signature =
            functions.AddFunction(c.returnType, c.name, ES::FunctionPtr(c.function), c.parameterTypes);
        // Streaming a null char pointer is undefined, hence the substitute text for the case
        // without a name.
        EXPECT_FALSE(signature.IsValid()) << (c.name ? c.name : "(null)");
    }
    // Commit succeeds although the namespace holds no accepted function.
    EXPECT_TRUE(functions.Commit());
    for (const char* name : {"wrongReturn", "wrongParameters", "noFunction", "noTypes"})
        EXPECT_EQ(Run(std::string("typeof ") + name), "undefined") << name;
    // The first declaration of a name stays in force.
    EXPECT_EQ(Run("taken(['a', 'b'])"), "V|0=a,1=b");
    // Refused declarations are recorded as well: one for "taken" and seven from the cases make
    // eight.
    EXPECT_EQ(zelbench::ScriptDeclarations(*world_).size(), 1u + std::size(cases));
}

TEST_F(KernelTest, TheArgumentAsAFunctionReadsIt) {
    Declare("describe", Describe);
    // Names come in the script's own order, integer keys first, so {y: 1, x: 2, 3: 'n'} starts
    // with 3. Holes, inherited properties and properties that are not enumerable are left out. A
    // primitive string shows no names, while a String object lists its characters.
    const struct {
        const char* argument;
        const char* seen;
    } cases[] = {
        // clang-format off
        {"['Off,On,']", "V|0=Off,On,"},
        {"['a', 'b', 'c']", "V|0=a,1=b,2=c"},
        {"[]", "V"},
        {"{}", "V"},
        {"{x: 1, y: 'z'}", "V|x=1,y=z"},
        {"{y: 1, x: 2, 3: 'n'}", "V|3=n,y=1,x=2"},
        {"[1, , 3]", "V|0=1,2=3"},
        {"[undefined, null, 0, '', false]", "V|0=<not valued>,1=<not valued>,2=0,3=,4=false"},
        {"(function () { var a = ['p']; a.q = 'r'; Object.defineProperty(a, 'h', {value: 1}); return a; })()", "V|0=p,q=r"},
        {"Object.create({inherited: 1})", "V"},
        {"'abc'", "V"},
        {"5", "V"},
        {"undefined", "N"},
        {"null", "N"},
        {"", "N"},
        {"[0.1, 1e21, -0, 1/3, NaN]", "V|0=0.1,1=1e+21,2=0,3=0.3333333333333333,4=NaN"},
        {"[['Off', 'On', ''], {}, {toString: function () { return 'own'; }}]", "V|0=Off,On,,1=[object Object],2=own"},
        {"{get lazy() { return 'computed'; }}", "V|lazy=computed"},
        // Elements that are no plain values of an array: a getter, a proxy's trap, arguments, a string's.
        {"(function () { var a = ['x', 'y']; Object.defineProperty(a, 1, {get: function () { return 'got'; }, enumerable: true}); return a; })()", "V|0=x,1=got"},
        {"new Proxy(['a', 'b'], {get: function (t, k) { return 'trap ' + t[k]; }})", "V|0=trap a,1=trap b"},
        {"(function () { return arguments; })('p', 'q')", "V|0=p,1=q"},
        {"new String('ab')", "V|0=a,1=b"},
        // Each element is read when its turn comes, after what the ones before it did.
        {"(function () { var a = [{toString: function () { a[1] = 'changed'; return 'first'; }}, 'second']; return a; })()", "V|0=first,1=changed"},
        // clang-format on
    };
    for (const auto& c : cases)
        EXPECT_EQ(Run(std::string("describe(") + c.argument + ")"), c.seen) << c.argument;
}

TEST_F(KernelTest, TheListOfNamesReadsAsTheScriptsArrayOfThem) {
    Declare("beyond", Beyond);
    // Two names fill indexes 0 and 1, so the read at index 2 finds nothing and gives undefined.
    EXPECT_EQ(Run("beyond({a: 1, b: 2})"), "undefined|a,b");
    EXPECT_EQ(Run("beyond([])"), "undefined|");
    // Past its end, and as a whole, the list is the array that Object.keys gives, with its prototype.
    EXPECT_EQ(Run("Array.prototype[2] = 'inherited'; Array.prototype.toString = function () {"
                  "  return this.join('+'); }; beyond({a: 1, b: 2})"),
              "inherited|a+b");
}

TEST_F(KernelTest, StringsCrossWithoutLoss) {
    Declare("echo", Echo);
    // Characters outside the basic plane take two UTF-16 units in the script but one four-byte
    // sequence in the host's UTF-8, so both sides are compared. "a𝄞b" has length 4 in the script
    // and six bytes here.
    const char* texts[] = {"plain", "é", "表示", "\xF0\x9F\x98\x80", "a𝄞b", "Ünïcödé, 😀,"};
    for (const char* text : texts) {
        // The text is pasted into the source without escaping, so an entry must not contain a
        // single quote, a backslash or a line break.
        const std::string literal = std::string("'") + text + "'";
        EXPECT_EQ(Run("echo([" + literal + "])"), text);
        // Inside the kernel too the text is the script's own: same characters, same UTF-16 length.
        EXPECT_EQ(Run("echo([" + literal + "]) === " + literal + " && echo([" + literal +
                      "]).length === " + literal + ".length"),
                  "true")
            << text;
    }
    // A lone surrogate is no Unicode text: the host sees the replacement character.
    EXPECT_EQ(Run("echo(['a\\uD800b'])"), "a\uFFFDb");
}

TEST_F(KernelTest, ScriptErrorsMetWhileReadingReachTheScript) {
    Declare("describe", Describe);
    EXPECT_EQ(
        Run("try { describe({get a() { throw new TypeError('getter'); }}); 'no' } catch (e) { e.message }"),
        "getter");
    // The thrown value is a plain number, so it must arrive as it is and not wrapped in an Error.
    EXPECT_EQ(Run("try { describe([{toString: function () { throw 7; }}]); 'no' } catch (e) { e }"), "7");
    EXPECT_EQ(Run("var p = new Proxy({}, {ownKeys: function () { throw new RangeError('trap'); }});"
                  "try { describe(p); 'no' } catch (e) { e.name }"),
              "RangeError");
    // The error of a getter reached by a nested call stays with that call.
    EXPECT_EQ(Run("describe({get a() { try { describe({get b() { throw 1; }}); } catch (e) { return 'inner ' "
                  "+ e; } }})"),
              "V|a=inner 1");
    // r(3) nests four describe calls, for n from 3 down to 0. The innermost gives "V|a=bottom" and
    // each of the three around it puts another "V|a=" in front, so every call must keep its own
    // state while a getter re-enters the kernel.
    EXPECT_EQ(
        Run("(function r(n) { return describe({get a() { return n > 0 ? r(n - 1) : 'bottom'; }}); })(3)"),
        "V|a=V|a=V|a=V|a=bottom");
}

TEST_F(KernelTest, NativeFailuresAndNullResults) {
    Declare("fail", Fail);
    Declare("nothing", Nothing);
    // The prefix is the kernel's; what follows is the exception's what().
    EXPECT_EQ(Run("try { fail([]); 'no' } catch (e) { e.message }"), "native function failed: out of paper");
    EXPECT_EQ(Run("typeof nothing([])"), "undefined");
}

TEST_F(KernelTest, ValuesKeptBeyondTheirCallStayAlive) {
    Declare("keep", Keep);
    Declare("recall", Recall);
    // After keep returns, no script variable refers to the array, so only the kept values can hold
    // it. Both texts are put together at run time, so neither is a literal of the source, and the
    // thousand objects with the forced collections make reuse of freed memory likely before recall
    // reads.
    Run("keep([{toString: function () { return 'first ' + 'element'; }}, 'second' + String(2)]);"
        "var garbage = []; for (var i = 0; i < 1000; i++) garbage.push({i: i, text: 'x' + i});"
        "garbage = null; Duktape.gc(); Duktape.gc();");
    EXPECT_EQ(Run("recall([])"), "first element 1 second2");
}

TEST_F(KernelTest, PrintWritesOneLinePerCall) {
    // Arguments are turned into text and joined by one space; a call without arguments still
    // writes an empty line.
    Run("print('a', 1, null, undefined, {toString: function () { return 'o'; }}); print(); "
        "print('\xF0\x9F\x98\x80')");
    EXPECT_EQ(printed_, (std::vector<std::string>{"a 1 null undefined o", "", "\xF0\x9F\x98\x80"}));
    EXPECT_THAT(Error("print({toString: function () { throw new Error('no text'); }})"),
                HasSubstr("no text"));
    // The failed print adds no line, so its text has to be complete before the callback is called.
    EXPECT_EQ(printed_.size(), 3u);
}

TEST_F(KernelTest, UncaughtErrorsNameFileAndLine) {
    Declare("describe", Describe);
    EXPECT_EQ(Error("var a = 1;\n\nnull.x;"), "kernel.js:3: TypeError: cannot read property 'x' of null");
    // A thrown number carries no place of its own, yet the report still has to give the line of
    // the throw.
    EXPECT_EQ(Error("\nthrow 3;"), "kernel.js:2: 3");
    EXPECT_EQ(Error("\n\nvar x = ;"),
              "kernel.js:3: SyntaxError: empty expression not allowed (line 3, end of input)");
    EXPECT_EQ(Error("function f() {\n  throw new Error('deep');\n}\n\nf();"), "kernel.js:2: Error: deep");
    // Thrown by the kernel for the script: the place is the script's call.
    EXPECT_EQ(Error("\ndescribe({get a() {\nreturn nope; }})"),
              "kernel.js:3: ReferenceError: identifier 'nope' undefined");
}

TEST_F(KernelTest, HostObjectCarriesArgsAndBindings) {
    // The array exists before any arguments are set. Had it been missing, the expression would
    // give "false" instead of "0".
    EXPECT_EQ(Run("Array.isArray(host.args) && host.args.length"), "0");
    zelbench::SetScriptArgs(*world_, {"one", "two words", "\xC3\xA9"});
    EXPECT_EQ(Run("host.args.join('|')"), "one|two words|\xC3\xA9");
    EXPECT_EQ(Run("typeof host.answer"), "undefined");
    // Installing adds to the host object that already carries args. Before it, answer is merely
    // undefined.
    zelbench::InstallHostObject(*world_, {kAnswer, {}});
    EXPECT_EQ(Run("host.answer"), "42");
}

TEST(ScriptModuleName, IsTheFileNameWithoutLibAndSuffix) {
    // The name loses its directory, a leading "lib" if there is one, and everything from the first
    // dot of the file name. Cutting "libFake.so.1" at its last dot would leave "Fake.so", and
    // cutting "dir.d/Plain.so" at the path's first dot would leave "dir".
    EXPECT_EQ(zelbench::ScriptModuleName("/a/b/libZELHXNNavWintop.so"), "ZELHXNNavWintop");
    EXPECT_EQ(zelbench::ScriptModuleName("libFake.so.1"), "Fake");
    EXPECT_EQ(zelbench::ScriptModuleName("dir.d/Plain.so"), "Plain");
}

} // namespace
