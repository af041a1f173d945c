/*
 * Carries calls from Duktape to C++ bindings and their results back. Set-up enters each native in
 * a process-wide table and gives its Duktape function the table index as magic number. On a call,
 * Trampoline enters Invoke, which finds the native by that index, copies this and the arguments
 * into Value trees, runs it and pushes the result or an error. The heap stash holds what the calls
 * of one heap share: class prototypes, handle objects already made and the world's data. World
 * data must be attached before any native runs, and a class defined before a handle of it is
 * pushed.
 */
#include "ScriptBridge.h"

#include "zelbench/Script.h"

#include <duktape.h>

#include <cmath>
#include <cstdio>
#include <deque>
#include <limits>

namespace zelhost::script {

namespace {

// Hidden properties (invisible to scripts) and heap stash entries of this unit.
#define ZELHOST_HIDDEN(name) DUK_HIDDEN_SYMBOL("zelhost." name)
constexpr const char* kHandleClass = ZELHOST_HIDDEN("class");
constexpr const char* kHandleId = ZELHOST_HIDDEN("id");
constexpr const char* kHandleKey = ZELHOST_HIDDEN("key");
constexpr const char* kWorldDataPointer = ZELHOST_HIDDEN("data");
constexpr const char* kStashClasses = "zelhost.classes";
constexpr const char* kStashHandles = "zelhost.handles";
constexpr const char* kStashWorldData = "zelhost.data";
#undef ZELHOST_HIDDEN

// Nesting and length accepted in an argument: deeper or longer values are refused, not walked.
constexpr int kMaxDepth = 16;
constexpr duk_size_t kMaxLength = 100000;
// Room on the value stack that a body may use beyond its arguments.
constexpr duk_idx_t kRoom = 3 * kMaxDepth + 16;

// Every native, by the magic number of its Duktape function. Qualified names live as long as the process.
struct Entry {
    const char* name;
    Native native;
};
// Entries are only ever appended, because function objects in live heaps keep their index as magic
// number; removing or reordering entries would make them call another native.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

int Register(const std::string& qualifiedName, Native native) {
    // Entry::name points into these strings. A deque leaves its elements in place as it grows; a
    // vector would move them and leave the pointers dangling.
    static std::deque<std::string> names;
    std::vector<Entry>& entries = Entries();
    // A world that defines the same members again gets the same indices, so the table does not
    // grow with the number of worlds. Name and function must both match, since ReadOnly serves
    // many names.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].native == native && qualifiedName == entries[i].name) return static_cast<int>(i);
    // Duktape stores a magic number in 16 signed bits, so the highest index given out is 32766.
    if (entries.size() >= static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        throw std::runtime_error("too many script bindings");
    const char* name = names.emplace_back(qualifiedName).c_str();
    entries.push_back({name, native});
    return static_cast<int>(entries.size() - 1);
}

// Runs body(ctx) under a catchpoint with the nargs values on top of the stack as its arguments. True: the
// one value the body pushed is on top. False: the error is on top instead.
template <class Body> bool Guarded(duk_context* ctx, duk_idx_t nargs, Body& body) {
    // A lambda without captures converts to the C function pointer that Duktape wants; the body
    // itself travels through udata. duk_safe_call opens no new stack frame, so a body still sees
    // its caller's values below its arguments and must find those from the top.
    const duk_safe_call_function call = [](duk_context* c, void* udata) -> duk_ret_t {
        (*static_cast<Body*>(udata))(c);
        return 1;
    };
    return duk_safe_call(ctx, call, &body, nargs, 1) == DUK_EXEC_SUCCESS;
}

// For the set-up functions, which report failures as exceptions.
template <class Body> void GuardedOrThrow(duk_context* ctx, duk_idx_t nargs, Body& body, const char* what) {
    if (!duk_check_stack(ctx, kRoom)) {
        // The arguments are removed on this path too, so the caller's stack is the same whether
        // the body ran, failed or never started.
        duk_pop_n(ctx, nargs);
        throw std::runtime_error(std::string(what) + ": no room left on the script stack");
    }
    const bool ok = Guarded(ctx, nargs, body);
    // The text is copied before the pop, after which the heap may free the error.
    const std::string reason = ok ? std::string() : zelbench::ScriptText(ctx, -1);
    duk_pop(ctx);
    if (!ok) throw std::runtime_error(std::string(what) + ": " + reason);
}

// --- Reading script values. The functions below run inside catchpoints and hold no C++ object across a
// Duktape call: what they build belongs to the caller's Value.

void ReadInto(duk_context* c, duk_idx_t index, Value& out, int depth);

bool ReadHandle(duk_context* c, duk_idx_t index, Value& out) {
    // The hidden class property is what marks a handle. The lookup pushes undefined even when it
    // finds nothing, hence the pop on the failing path as well.
    if (!duk_get_prop_string(c, index, kHandleClass)) {
        duk_pop(c);
        return false;
    }
    out.type = Value::Type::Handle;
    out.handle.className = zelbench::ScriptText(c, -1);
    duk_pop(c);
    duk_get_prop_string(c, index, kHandleId);
    // The id is kept as a script number, a double, which represents integers exactly up to 2^53.
    out.handle.id = static_cast<std::uint64_t>(duk_get_number(c, -1));
    duk_pop(c);
    duk_get_prop_string(c, index, kHandleKey);
    out.handle.key = zelbench::ScriptText(c, -1);
    duk_pop(c);
    return true;
}

void ReadObject(duk_context* c, duk_idx_t index, Value& out, int depth) {
    // Handles come first: they are reduced to class, id and key, and their properties are not
    // walked. As the depth test comes later, a handle or a function is accepted even at the
    // deepest level.
    if (ReadHandle(c, index, out)) return;
    if (duk_is_function(c, index) || !duk_is_object(c, index)) {
        out.type = Value::Type::Other;
        return;
    }
    // Arguments start at depth 0, so sixteen nested arrays or objects pass and the seventeenth is
    // refused. This also ends the walk of a cyclic value, such as an array that contains itself.
    if (depth >= kMaxDepth) (void)duk_error(c, DUK_ERR_RANGE_ERROR, "a value is nested too deeply");
    if (duk_is_array(c, index)) {
        const duk_size_t length = duk_get_length(c, index);
        // This must precede the resize: a script can set an array's length to billions without
        // storing one element. Holes read as undefined, so [1,,3] gives three items.
        if (length > kMaxLength) (void)duk_error(c, DUK_ERR_RANGE_ERROR, "an array is too long");
        out.type = Value::Type::List;
        out.items.resize(length);
        for (duk_size_t i = 0; i < length; ++i) {
            duk_get_prop_index(c, index, static_cast<duk_uarridx_t>(i));
            ReadInto(c, -1, out.items[i], depth + 1);
            duk_pop(c);
        }
        return;
    }
    out.type = Value::Type::Object;
    duk_enum(c, index, DUK_ENUM_OWN_PROPERTIES_ONLY);
    // Each step pushes a key and its value above the enumerator, which stays on the stack until
    // the loop is over. Inherited properties are not visited.
    while (duk_next(c, -1, 1)) {
        // An object has no length to test in advance, so the limit is applied as properties
        // arrive.
        if (out.items.size() >= kMaxLength) (void)duk_error(c, DUK_ERR_RANGE_ERROR, "an object is too large");
        out.names.emplace_back(zelbench::ScriptText(c, -2));
        out.items.emplace_back();
        ReadInto(c, -1, out.items.back(), depth + 1);
        duk_pop_2(c);
    }
    duk_pop(c);
}

void ReadInto(duk_context* c, duk_idx_t index, Value& out, int depth) {
    // A relative index such as -1 would name another value after the next push, so it is made
    // absolute before anything else touches the stack.
    index = duk_normalize_index(c, index);
    switch (duk_get_type(c, index)) {
    case DUK_TYPE_NULL:
        out.type = Value::Type::Null;
        break;
    case DUK_TYPE_BOOLEAN:
        out.type = Value::Type::Boolean;
        out.boolean = duk_get_boolean(c, index);
        break;
    case DUK_TYPE_NUMBER:
        out.type = Value::Type::Number;
        out.number = duk_get_number(c, index);
        break;
    case DUK_TYPE_STRING:
        out.type = Value::Type::String;
        out.text = zelbench::ScriptText(c, index);
        break;
    case DUK_TYPE_OBJECT:
        ReadObject(c, index, out, depth);
        break;
    case DUK_TYPE_UNDEFINED:
    case DUK_TYPE_NONE:
        out.type = Value::Type::Undefined;
        break;
    default: // buffers, pointers, light functions
        out.type = Value::Type::Other;
        break;
    }
}

// --- Pushing values, likewise inside catchpoints.

// stash[entry], created as an empty object on first use, pushed.
void PushStashObject(duk_context* c, const char* entry) {
    // On first use the stack goes from [stash, undefined] to [stash, object, object]; storing the
    // copy leaves [stash, object], and the final remove leaves the object alone.
    duk_push_heap_stash(c);
    if (!duk_get_prop_string(c, -1, entry)) {
        duk_pop(c);
        duk_push_object(c);
        duk_dup(c, -1);
        duk_put_prop_string(c, -3, entry);
    }
    duk_remove(c, -2);
}

// Looks for the handle in the cache before building it, so that scripts can compare handles with
// === and find properties they set on one earlier. The cache key joins class, id and key with a
// separator; without it, id 1 with key "23" and id 12 with key "3" would both end in "123".
void PushHandle(duk_context* c, const Handle& handle) {
    PushStashObject(c, kStashHandles);
    zelbench::PushScriptText(c, handle.className);
    duk_push_literal(c, "\x1f");
    duk_push_number(c, static_cast<double>(handle.id));
    duk_push_literal(c, "\x1f");
    zelbench::PushScriptText(c, handle.key);
    duk_concat(c, 5);
    // [handles, cacheKey]
    duk_dup(c, -1);
    if (duk_get_prop(c, -3)) {
        // The stack is [handles, cacheKey, object]; removing the second value from the top twice
        // leaves the cached object.
        duk_remove(c, -2);
        duk_remove(c, -2);
        return;
    }
    duk_pop(c);
    duk_push_object(c);
    PushStashObject(c, kStashClasses);
    zelbench::PushScriptText(c, handle.className);
    if (!duk_get_prop(c, -2)) (void)duk_error(c, DUK_ERR_ERROR, "zelhost: a handle class is not defined");
    // The stack is [handles, cacheKey, object, classes, prototype], so -3 is the new object. It
    // inherits the members that DefineClass put on the prototype and itself carries only the
    // hidden identity.
    duk_set_prototype(c, -3);
    duk_pop(c);
    zelbench::PushScriptText(c, handle.className);
    duk_put_prop_string(c, -2, kHandleClass);
    duk_push_number(c, static_cast<double>(handle.id));
    duk_put_prop_string(c, -2, kHandleId);
    zelbench::PushScriptText(c, handle.key);
    duk_put_prop_string(c, -2, kHandleKey);
    // [handles, cacheKey, object]
    duk_dup(c, -1);
    // A copy goes below the cache: [object, handles, cacheKey, object]. The store takes the top
    // two and the pop removes the cache, leaving the result.
    duk_insert(c, -4);
    duk_put_prop(c, -3);
    duk_pop(c);
}

void PushValue(duk_context* c, const Value& value) {
    // A native's result has no depth limit, unlike an argument, so each level reserves its own
    // room. If that fails, the error unwinds to the enclosing catchpoint.
    duk_require_stack(c, 8);
    switch (value.type) {
    case Value::Type::Undefined:
    // Other keeps no reference to its script object, so a function handed to a native and returned
    // by it comes back as undefined.
    case Value::Type::Other:
        duk_push_undefined(c);
        break;
    case Value::Type::Null:
        duk_push_null(c);
        break;
    case Value::Type::Boolean:
        duk_push_boolean(c, value.boolean);
        break;
    case Value::Type::Number:
        duk_push_number(c, value.number);
        break;
    case Value::Type::String:
        zelbench::PushScriptText(c, value.text);
        break;
    case Value::Type::List:
        duk_push_array(c);
        for (std::size_t i = 0; i < value.items.size(); ++i) {
            PushValue(c, value.items[i]);
            duk_put_prop_index(c, -2, static_cast<duk_uarridx_t>(i));
        }
        break;
    case Value::Type::Object:
        duk_push_object(c);
        // Names and items are paired by position and must have equal length, as Value::Add keeps
        // them. If a name occurs twice, the later value overwrites the earlier.
        for (std::size_t i = 0; i < value.items.size(); ++i) {
            zelbench::PushScriptText(c, value.names[i]);
            PushValue(c, value.items[i]);
            duk_put_prop(c, -3);
        }
        break;
    case Value::Type::Handle:
        PushHandle(c, value.handle);
        break;
    }
}

duk_errcode_t CodeOf(ScriptError::Kind kind) {
    switch (kind) {
    case ScriptError::Kind::TypeError:
        return DUK_ERR_TYPE_ERROR;
    case ScriptError::Kind::RangeError:
        return DUK_ERR_RANGE_ERROR;
    case ScriptError::Kind::Error:
        break;
    }
    return DUK_ERR_ERROR;
}

// --- Calling a native.

enum class Outcome { Returned, Thrown, NoRoom };

// Reads this and the arguments, runs the native and leaves its result, or the error to throw, on top.
// Owns C++ objects, so every Duktape step in here is guarded.
Outcome Invoke(duk_context* ctx) {
    // The entry is copied, so it stays valid even if the table is reallocated by a registration
    // while the native runs.
    const Entry entry = Entries()[static_cast<std::size_t>(duk_get_current_magic(ctx))];
    const duk_idx_t count = duk_get_top(ctx);
    // Space for this, a copy of each argument and the body's work: three arguments need 3 + 1 + 64
    // slots. The 64 are three per nesting level, for an object's enumerator, key and value, plus
    // 16 spare.
    if (!duk_check_stack(ctx, count + 1 + kRoom)) return Outcome::NoRoom;
    try {
        Value self;
        std::vector<Value> args(static_cast<std::size_t>(count));
        WorldData* data = nullptr;
        // The body fills objects that Invoke owns. If a Duktape error unwinds out of it, they are
        // still alive here and are destroyed in the normal way.
        auto read = [&self, &args, &data, count](duk_context* c) {
            // With two arguments the stack holds them, then this and their copies, five values in
            // all; base is 5 - 3 = 2, the index of this.
            const duk_idx_t base = duk_get_top(c) - (count + 1);
            // this matters only as a handle: reading it whole would run its getters.
            if (!duk_is_object(c, base) || !ReadHandle(c, base, self)) self.type = Value::Type::Other;
            for (duk_idx_t i = 0; i < count; ++i)
                ReadInto(c, base + 1 + i, args[static_cast<std::size_t>(i)], 0);
            // Without attached world data the first lookup gives undefined, and reading a property
            // of that raises a script error before the native is reached.
            duk_push_heap_stash(c);
            duk_get_prop_string(c, -1, kStashWorldData);
            duk_get_prop_string(c, -1, kWorldDataPointer);
            data = static_cast<WorldData*>(duk_get_pointer(c, -1));
            duk_pop_3(c);
            duk_push_undefined(c);
        };
        duk_push_this(ctx);
        for (duk_idx_t i = 0; i < count; ++i)
            duk_dup(ctx, i);
        if (!Guarded(ctx, count + 1, read)) return Outcome::Thrown;
        duk_pop(ctx);

        ScriptError::Kind kind = ScriptError::Kind::Error;
        std::string message;
        try {
            Call call(entry.name, std::move(self), std::move(args), data);
            const Value result = entry.native(call);
            auto push = [&result](duk_context* c) { PushValue(c, result); };
            // A result that cannot be pushed, for example a handle of an undefined class, leaves
            // its own error on top, and that is what the script receives.
            return Guarded(ctx, 0, push) ? Outcome::Returned : Outcome::Thrown;
        } catch (const ScriptError& error) {
            kind = error.kind;
            message = error.what();
        } catch (const std::exception& error) {
            // A ScriptError raised through Call already begins with the qualified name; other
            // exceptions get it here and become plain Errors.
            message = std::string(entry.name) + ": " + error.what();
        }
        auto fail = [kind, &message](duk_context* c) {
            duk_push_error_object(c, CodeOf(kind), "%s", "");
            // The message is set as a property so that it goes through PushScriptText like other
            // text from C++.
            zelbench::PushScriptText(c, message);
            duk_put_prop_string(c, -2, "message");
        };
        // The result needs no check: if building the error fails, the failure's own error is on
        // top instead, and either one can be thrown.
        Guarded(ctx, 0, fail);
        return Outcome::Thrown;
    } catch (...) {
        // Only a failed allocation gets here; the script sees the heap's own error for it.
        return Outcome::NoRoom;
    }
}

// Throws only after Invoke has returned. duk_throw and duk_error unwind with longjmp, which skips
// C++ destructors, so no object that owns memory may be alive in this function.
duk_ret_t Trampoline(duk_context* ctx) {
    switch (Invoke(ctx)) {
    case Outcome::Returned:
        return 1;
    case Outcome::Thrown:
        return duk_throw(ctx);
    case Outcome::NoRoom:
        break;
    }
    return duk_error(ctx, DUK_ERR_RANGE_ERROR, "zelhost: out of memory or script stack");
}

// Needs no return, since Call::TypeError does not come back. It is registered under the property's
// own name, so the message says which property was assigned.
Value ReadOnly(Call& call) {
    call.TypeError("it is read-only");
}

// The world's data goes with the heap: a finalizer of a stash object deletes it.
duk_ret_t DeleteWorldData(duk_context* ctx) {
    duk_get_prop_string(ctx, 0, kWorldDataPointer);
    delete static_cast<WorldData*>(duk_get_pointer(ctx, -1));
    duk_pop(ctx);
    // Clearing the pointer makes a repeated run harmless, as deleting null does nothing.
    duk_push_pointer(ctx, nullptr);
    duk_put_prop_string(ctx, 0, kWorldDataPointer);
    return 0;
}

// Table indices of one member, where -1 means absent: either method is set, or getter and setter
// both are. Bodies under a catchpoint only read slots, because making them allocates and can
// throw.
struct Slot {
    const char* name;
    int method = -1;
    int getter = -1;
    int setter = -1;
};

std::vector<Slot> RegisterMembers(const char* prefix, std::span<const Member> members) {
    std::vector<Slot> slots;
    for (const Member& member : members) {
        const std::string name = std::string(prefix) + "." + member.name;
        Slot slot{member.name};
        if (member.method) slot.method = Register(name, member.method);
        if (member.getter) {
            slot.getter = Register(name, member.getter);
            // An accessor always gets a setter. Getter and setter share the qualified name but
            // differ in function, so they take separate table entries.
            slot.setter = Register(name, member.setter ? member.setter : ReadOnly);
        }
        slots.push_back(slot);
    }
    return slots;
}

// Defines the registered members on the object that is the body's one argument.
void DefineSlots(duk_context* c, const std::vector<Slot>& slots) {
    // Taken as an absolute index, because the name and functions pushed for each slot would shift
    // a relative one.
    const duk_idx_t object = duk_get_top(c) - 1;
    for (const Slot& slot : slots) {
        duk_push_string(c, slot.name);
        if (slot.method >= 0) {
            // Variable arguments let Call::Count report what the script really passed. The
            // accessors below have fixed counts, so a getter sees no arguments and a setter
            // exactly one.
            duk_push_c_function(c, Trampoline, DUK_VARARGS);
            duk_set_magic(c, -1, slot.method);
            duk_def_prop(c, object, DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WEC | DUK_DEFPROP_FORCE);
        } else {
            duk_push_c_function(c, Trampoline, 0);
            duk_set_magic(c, -1, slot.getter);
            duk_push_c_function(c, Trampoline, 1);
            duk_set_magic(c, -1, slot.setter);
            duk_def_prop(c, object,
                         DUK_DEFPROP_HAVE_GETTER | DUK_DEFPROP_HAVE_SETTER | DUK_DEFPROP_SET_ENUMERABLE |
                             DUK_DEFPROP_SET_CONFIGURABLE | DUK_DEFPROP_FORCE);
        }
    }
    // The result that Guarded expects from a body; DefineObject and DefineClass pop it and push
    // their own at the end.
    duk_push_undefined(c);
}

} // namespace

std::string FormatNumber(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // Below 1e15 a whole number fits a long long and prints in full: 3.0 gives "3". From there on
    // and for fractions, %.15g applies: 2.5 gives "2.5" and 1e15 gives "1e+15".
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

Value Value::Of(script::Handle handle) {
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

Value& Value::Add(std::string name, Value value) {
    names.push_back(std::move(name));
    items.push_back(std::move(value));
    return *this;
}

// The first property of that name wins. The pointer leads into items, so a later Add may
// invalidate it.
const Value* Value::Field(std::string_view name) const {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return &items[i];
    return nullptr;
}

// Numbers are shown with their value, because one can be refused for its range or fraction and not
// its type; of a string only the type is told.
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

const Value& Call::Arg(std::size_t index) const {
    // One shared undefined value gives the returned reference something lasting to refer to, and
    // makes a missing argument equal to an explicit undefined.
    static const Value undefined;
    return index < args_.size() ? args_[index] : undefined;
}

void Call::TypeError(const std::string& problem) const {
    throw ScriptError(ScriptError::Kind::TypeError, std::string(name_) + ": " + problem);
}

void Call::Error(const std::string& problem) const {
    throw ScriptError(ScriptError::Kind::Error, std::string(name_) + ": " + problem);
}

std::string Call::Text(std::size_t index, const char* what) const {
    const Value& value = Arg(index);
    // Nothing is converted: the number 5 is refused, not read as "5". The other typed readers are
    // equally strict.
    if (value.type != Value::Type::String)
        TypeError(std::string(what) + " must be a string, not " + value.Describe());
    return value.text;
}

double Call::Number(std::size_t index, const char* what) const {
    const Value& value = Arg(index);
    if (value.type != Value::Type::Number || !std::isfinite(value.number))
        TypeError(std::string(what) + " must be a finite number, not " + value.Describe());
    return value.number;
}

long long Call::Integer(std::size_t index, const char* what, long long minimum, long long maximum) const {
    const Value& value = Arg(index);
    // The tests stop at the first failure, so NaN and infinities never reach the comparisons.
    // Through Int32, 1e10 is refused as "the number 10000000000", with both limits named.
    const bool integral = value.type == Value::Type::Number && std::isfinite(value.number) &&
                          std::trunc(value.number) == value.number &&
                          value.number >= static_cast<double>(minimum) &&
                          value.number <= static_cast<double>(maximum);
    if (!integral)
        TypeError(std::string(what) + " must be an integer from " + std::to_string(minimum) + " to " +
                  std::to_string(maximum) + ", not " + value.Describe());
    return static_cast<long long>(value.number);
}

int Call::Int32(std::size_t index, const char* what) const {
    return static_cast<int>(
        Integer(index, what, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool Call::Boolean(std::size_t index, const char* what) const {
    const Value& value = Arg(index);
    if (value.type != Value::Type::Boolean)
        TypeError(std::string(what) + " must be true or false, not " + value.Describe());
    return value.boolean;
}

const Handle& Call::HandleOf(std::size_t index, const char* className, const char* what) const {
    const Value& value = Arg(index);
    if (value.type != Value::Type::Handle || value.handle.className != className)
        TypeError(std::string(what) + " must be a " + className + " object, not " + value.Describe());
    // The reference points into this Call's arguments and must not outlive it.
    return value.handle;
}

const Handle& Call::Self(const char* className) const {
    // Scripts can apply a method to any object with call(), so the class is checked each time;
    // otherwise a key of one class would be used as a name in another.
    if (self_.type != Value::Type::Handle || self_.handle.className != className)
        TypeError(std::string("called on ") + self_.Describe() + " instead of a " + className + " object");
    return self_.handle;
}

void Install(duk_context* ctx, void (*define)(duk_context* ctx)) {
    // Kept outside the handler so that nothing owned is alive when the error unwinds.
    static char reason[512];
    bool failed = false;
    try {
        define(ctx);
    } catch (const std::exception& error) {
        std::snprintf(reason, sizeof reason, "%s", error.what());
        failed = true;
    }
    // The error is raised outside the handler, once the caught exception is gone; only the static
    // buffer, cut to 511 characters, is still needed.
    if (!failed) return;
    std::fprintf(stderr, "zelhost: cannot install the host bindings: %s\n", reason);
    (void)duk_error(ctx, DUK_ERR_ERROR, "%s", reason);
}

void AttachWorldData(duk_context* ctx, std::unique_ptr<WorldData> data) {
    WorldData* const pointer = data.get();
    auto attach = [pointer](duk_context* c) {
        duk_push_heap_stash(c);
        duk_push_object(c);
        duk_push_pointer(c, pointer);
        duk_put_prop_string(c, -2, kWorldDataPointer);
        // Duktape passes a finalizer two arguments, the object and whether the heap is being
        // destroyed; only the first is used.
        duk_push_c_function(c, DeleteWorldData, 2);
        duk_set_finalizer(c, -2);
        duk_put_prop_string(c, -2, kStashWorldData);
        duk_pop(c);
        duk_push_undefined(c);
    };
    GuardedOrThrow(ctx, 0, attach, "cannot keep the bindings' state");
    data.release(); // the heap owns it now
}

void DefineMembers(duk_context* ctx, const char* prefix, std::span<const Member> members) {
    const std::vector<Slot> slots = RegisterMembers(prefix, members);
    auto define = [&slots](duk_context* c) { DefineSlots(c, slots); };
    // GuardedOrThrow consumes its argument, so a copy is passed and the caller's object stays on
    // top for further definitions.
    duk_dup(ctx, -1);
    GuardedOrThrow(ctx, 1, define, prefix);
}

void DefineObject(duk_context* ctx, const char* name, const char* prefix, std::span<const Member> members) {
    const std::vector<Slot> slots = RegisterMembers(prefix, members);
    auto define = [&slots, name](duk_context* c) {
        duk_push_object(c);
        DefineSlots(c, slots);
        // DefineSlots left undefined above [target, object]; with that gone, the new object is
        // stored in the target under name.
        duk_pop(c);
        duk_put_prop_string(c, -2, name);
        duk_push_undefined(c);
    };
    duk_dup(ctx, -1);
    GuardedOrThrow(ctx, 1, define, prefix);
}

void DefineClass(duk_context* ctx, const char* className, const char* prefix,
                 std::span<const Member> members) {
    const std::vector<Slot> slots = RegisterMembers(prefix, members);
    auto define = [&slots, className](duk_context* c) {
        PushStashObject(c, kStashClasses);
        // This object becomes the prototype of the class's handles, so members are defined once,
        // not per handle. Defining a class again affects only handles made afterwards; cached ones
        // keep the former prototype.
        duk_push_object(c);
        DefineSlots(c, slots);
        duk_pop(c);
        duk_put_prop_string(c, -2, className);
        duk_pop(c);
        duk_push_undefined(c);
    };
    GuardedOrThrow(ctx, 0, define, prefix);
}

} // namespace zelhost::script
