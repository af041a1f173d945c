#include "HostBindings.h"

#include "BindingValues.h"
#include "HeapText.h"
#include "Protected.h"
#include "WorldState.h"

#include <deque>
#include <limits>
#include <new>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace ES::kernel {

using zelscript::Call;
using zelscript::Member;
using zelscript::Native;
using zelscript::ScriptError;
using zelscript::Value;

namespace {

// Every native, by the magic number of its Duktape function. Qualified names live as long as the process.
struct Entry {
    const char* name;
    Native native;
};
// Shared by all worlds of the process. Entries are only appended, so an index stored as a
// function's magic keeps its meaning.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

int Register(const std::string& qualifiedName, Native native) {
    static std::deque<std::string> names;
    // The entries by name, so that the hundreds of a host object register without a search through all.
    static std::unordered_multimap<std::string_view, int> byName;
    std::vector<Entry>& entries = Entries();
    const auto [first, last] = byName.equal_range(qualifiedName);
    for (auto entry = first; entry != last; ++entry)
        if (entries[entry->second].native == native) return entry->second;
    // The magic number of a Duktape function is a signed 16-bit number.
    if (entries.size() >= static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        throw std::runtime_error("too many host bindings");
    const std::string& name = names.emplace_back(qualifiedName);
    entries.push_back({name.c_str(), native});
    const int index = static_cast<int>(entries.size() - 1);
    byName.emplace(name, index);
    return index;
}

// --- Calling a native.

enum class Outcome { Returned, Thrown, NoRoom, OutOfMemory };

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

// Reads this and the arguments, runs the native and leaves its result, or the error to throw, on top.
// Owns C++ objects, so every Duktape step in here is guarded.
Outcome Invoke(duk_context* ctx, const Entry& entry) {
    // Room for this, a copy of each argument and the conversions. It is asked for before anything
    // is pushed or allocated, so NoRoom leaves the stack as it was.
    const duk_idx_t count = duk_get_top(ctx);
    if (!duk_check_stack(ctx, count + 1 + kBindingRoom)) return Outcome::NoRoom;
    try {
        ScriptError::Kind kind = ScriptError::Kind::Error;
        std::string message;
        try {
            Value self;
            std::vector<Value> args(static_cast<std::size_t>(count));
            auto read = [&self, &args, count](duk_context* c) {
                // A guarded body sees the caller's whole stack frame, so the values are found from
                // the top. With two arguments the originals are at 0 and 1, this at 2 and the
                // copies at 3 and 4: the top is 5 and base is 2.
                const duk_idx_t base = duk_get_top(c) - (count + 1);
                // this matters only as a handle: reading it whole would run its getters.
                if (!duk_is_object(c, base) || !ReadHandle(c, base, self)) self.type = Value::Type::Other;
                for (duk_idx_t i = 0; i < count; ++i)
                    ReadValue(c, base + 1 + i, args[static_cast<std::size_t>(i)]);
                // Guarded expects one value from its body; this placeholder is popped right after
                // the call.
                duk_push_undefined(c);
            };
            duk_push_this(ctx);
            // Copies, because the guarded call consumes the values it is given; the originals stay
            // on the stack while the native runs.
            for (duk_idx_t i = 0; i < count; ++i)
                duk_dup(ctx, i);
            if (!Guarded(ctx, count + 1, read)) return Outcome::Thrown;
            duk_pop(ctx);

            Call call(entry.name, std::move(self), std::move(args), WorldState::Of(ctx).bindingData.get());
            const Value result = entry.native(call);
            // Making the script value can throw inside the heap while result and call are still
            // alive, hence the guard here too.
            auto push = [&result](duk_context* c) { PushValue(c, result); };
            return Guarded(ctx, 0, push) ? Outcome::Returned : Outcome::Thrown;
        } catch (const ScriptError& error) {
            // A ScriptError keeps its kind and its text unchanged. Other exceptions become a plain
            // Error, with the native's name put before the text.
            kind = error.kind;
            message = error.what();
        } catch (const std::bad_alloc&) {
            return Outcome::OutOfMemory;
        } catch (const std::exception& error) {
            message = std::string(entry.name) + ": " + error.what();
        } catch (...) {
            message = std::string(entry.name) + ": failed with an exception that is not a std::exception";
        }
        // The object is made with an empty message and the text set afterwards through PushText,
        // so a percent sign in it is not read as a format.
        auto fail = [kind, &message](duk_context* c) {
            duk_push_error_object(c, CodeOf(kind), "%s", "");
            PushText(c, message);
            duk_put_prop_string(c, -2, "message");
        };
        // The outcome can be ignored: on top is either the error built here or the one the heap
        // threw while building it, and both are to be thrown.
        Guarded(ctx, 0, fail);
        return Outcome::Thrown;
    } catch (...) {
        // Only the message of a failure can fail to be made here, for want of memory.
        return Outcome::OutOfMemory;
    }
}

// Throws only after Invoke has returned and its C++ objects are destroyed, since duk_throw and
// duk_error do not come back. The entry is copied because a native that installs more bindings
// could make the list reallocate.
duk_ret_t Trampoline(duk_context* ctx) {
    const Entry entry = Entries()[static_cast<std::size_t>(duk_get_current_magic(ctx))];
    switch (Invoke(ctx, entry)) {
    case Outcome::Returned:
        return 1;
    case Outcome::Thrown:
        return duk_throw(ctx);
    case Outcome::NoRoom:
        return duk_error(ctx, DUK_ERR_RANGE_ERROR, "%s: no room left on the script stack", entry.name);
    case Outcome::OutOfMemory:
        break;
    }
    return duk_error(ctx, DUK_ERR_RANGE_ERROR, "%s: out of memory", entry.name);
}

// Stands in as the setter of a read-only property. With no setter at all, an assignment in
// non-strict code would be ignored silently.
Value ReadOnlySetter(Call& call) {
    call.TypeError("it is read-only");
}

// --- Installing.

// A member checked and registered, ready to define.
struct Slot {
    const char* name;
    Member::Kind kind;
    int function = -1; // Function: the function; properties: the getter
    // Stays -1 for functions and objects; a read-only property has one as well.
    int setter = -1;
    std::vector<Slot> members;
};

[[noreturn]] void Refuse(const std::string& qualifiedName, const char* problem) {
    throw std::runtime_error(qualifiedName + " " + problem);
}

void CheckKind(const std::string& name, const Member& member) {
    const bool function = member.function != nullptr;
    const bool setter = member.setter != nullptr;
    const bool members = !member.members.empty();
    switch (member.kind) {
    case Member::Kind::Function:
    case Member::Kind::ReadOnlyProperty:
        if (!function || setter || members) Refuse(name, "needs exactly one function");
        return;
    case Member::Kind::Property:
        if (!function || !setter || members) Refuse(name, "needs a getter and a setter");
        return;
    case Member::Kind::Object:
        if (function || setter) Refuse(name, "is an object and takes no function");
        return;
    }
    // Reached only when kind holds a value that is none of the enumerators.
    Refuse(name, "has no known kind");
}

// Works down the table recursively, extending the prefix: a function read in an object io on host
// is registered as "host.io.read". The heap is not touched, so a bad member can still be refused
// by an exception. Slots keep the table's own name pointers, so the table must outlive the
// defining step.
std::vector<Slot> Plan(const std::string& prefix, std::span<const Member> members) {
    std::vector<Slot> slots;
    for (const Member& member : members) {
        if (!member.name || !*member.name) Refuse(prefix, "has a member without a name");
        const std::string name = prefix + "." + member.name;
        // Only names of the same level are compared; the same name may occur again inside a nested
        // object.
        for (const Slot& earlier : slots)
            if (std::string_view(earlier.name) == member.name) Refuse(name, "is listed twice");
        CheckKind(name, member);
        Slot slot{member.name, member.kind, -1, -1, {}};
        switch (member.kind) {
        case Member::Kind::Function:
            slot.function = Register(name, member.function);
            break;
        case Member::Kind::Property:
        case Member::Kind::ReadOnlyProperty:
            slot.function = Register(name, member.function);
            // Getter and setter share one qualified name; Register tells them apart by their
            // native and gives each its own index.
            slot.setter = Register(name, member.setter ? member.setter : ReadOnlySetter);
            break;
        case Member::Kind::Object:
            slot.members = Plan(name, member.members);
            break;
        }
        slots.push_back(std::move(slot));
    }
    return slots;
}

struct ClassPlan {
    const char* name;
    std::vector<Slot> members;
};

// Defines the slots on the object at index. Runs inside a catchpoint and owns nothing.
void DefineSlots(duk_context* c, duk_idx_t object, const std::vector<Slot>& slots) {
    // A relative index would go wrong with the first push: -1 would then mean the key instead of
    // the object.
    object = duk_normalize_index(c, object);
    for (const Slot& slot : slots) {
        // A property needs the most at once: key, getter and setter. If the stack cannot grow this
        // throws, which the catchpoint around the body receives.
        duk_require_stack(c, 4);
        duk_push_string(c, slot.name);
        switch (slot.kind) {
        case Member::Kind::Function:
            duk_push_c_function(c, Trampoline, DUK_VARARGS);
            duk_set_magic(c, -1, slot.function);
            duk_def_prop(c, object, DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WEC | DUK_DEFPROP_FORCE);
            break;
        case Member::Kind::Property:
        case Member::Kind::ReadOnlyProperty:
            // The fixed argument counts make Invoke see exactly 0 values for a getter and 1 for a
            // setter, whereas a function gets as many as the script passed.
            duk_push_c_function(c, Trampoline, 0);
            duk_set_magic(c, -1, slot.function);
            duk_push_c_function(c, Trampoline, 1);
            duk_set_magic(c, -1, slot.setter);
            duk_def_prop(c, object,
                         DUK_DEFPROP_HAVE_GETTER | DUK_DEFPROP_HAVE_SETTER | DUK_DEFPROP_SET_ENUMERABLE |
                             DUK_DEFPROP_SET_CONFIGURABLE | DUK_DEFPROP_FORCE);
            break;
        case Member::Kind::Object:
            duk_push_object(c);
            // The new object is on top again when the nested call returns, with its key below it,
            // as duk_put_prop needs them.
            DefineSlots(c, -1, slot.members);
            duk_put_prop(c, object);
            break;
        }
    }
}

// Takes the error Guarded left on top. Its text is copied and the stack evened out before the
// exception leaves.
[[noreturn]] void Failed(duk_context* ctx, const char* what) {
    const std::string reason = TextAt(ctx, -1);
    duk_pop(ctx);
    throw std::runtime_error(std::string(what) + ": " + reason);
}

} // namespace

void InstallHostObject(WorldState& state, const zelscript::HostObject& table,
                       std::unique_ptr<zelscript::WorldData> data) {
    // Only a second state is refused; a table that comes without one can be added to a world that
    // has it.
    if (data && state.bindingData) throw std::runtime_error("the world has the bindings' state already");
    const std::vector<Slot> host = Plan("host", table.members);
    std::vector<ClassPlan> classes;
    for (const zelscript::Class& type : table.classes) {
        if (!type.name || !*type.name || !type.scriptName) throw std::runtime_error("a class has no name");
        for (const ClassPlan& earlier : classes)
            if (std::string_view(earlier.name) == type.name)
                Refuse(std::string("class ") + type.name, "is listed twice");
        classes.push_back({type.name, Plan(type.scriptName, type.members)});
    }

    duk_context* const ctx = state.ctx;
    auto define = [&host, &classes](duk_context* c) {
        const duk_idx_t object = duk_get_top(c) - 1;
        // All names are checked before the first is defined, so a clash leaves host unchanged. The
        // test includes inherited properties, like the in operator: toString counts as taken.
        for (const Slot& slot : host)
            if (duk_has_prop_string(c, object, slot.name))
                (void)duk_error(c, DUK_ERR_ERROR, "host.%s is defined already", slot.name);
        for (const ClassPlan& type : classes)
            if (HandleClassDefined(c, type.name))
                (void)duk_error(c, DUK_ERR_ERROR, "class %s is defined already", type.name);
        DefineSlots(c, object, host);
        for (const ClassPlan& type : classes) {
            duk_push_object(c);
            DefineSlots(c, -1, type.members);
            DefineHandleClass(c, type.name);
        }
        duk_push_undefined(c);
    };
    if (!duk_check_stack(ctx, kBindingRoom)) throw std::runtime_error("no room left on the script stack");
    duk_get_global_string(ctx, "host");
    if (!Guarded(ctx, 1, define)) Failed(ctx, "cannot install the host object");
    duk_pop(ctx);
    // Handed over last, so a failed installation leaves the world without the new state.
    if (data) state.bindingData = std::move(data);
}

// Looks host up inside the guarded body, because a script may have replaced it: if it is undefined
// by then, the store throws there and comes out as a runtime_error.
void SetHostValue(WorldState& state, const char* name, const Value& value) {
    auto set = [name, &value](duk_context* c) {
        duk_get_global_string(c, "host");
        PushValue(c, value);
        duk_put_prop_string(c, -2, name);
        duk_pop(c);
        duk_push_undefined(c);
    };
    duk_context* const ctx = state.ctx;
    if (!duk_check_stack(ctx, kBindingRoom)) throw std::runtime_error("no room left on the script stack");
    if (!Guarded(ctx, 0, set)) Failed(ctx, (std::string("cannot set host.") + name).c_str());
    duk_pop(ctx);
}

} // namespace ES::kernel
