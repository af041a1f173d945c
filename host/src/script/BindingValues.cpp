#include "BindingValues.h"

#include "HeapText.h"

#include <cstdint>

namespace ES::kernel {

using zelscript::Handle;
using zelscript::Value;

namespace {

// Hidden properties (invisible to scripts) and heap stash entries of the bindings.
#define ZEL_BINDING_HIDDEN(name) DUK_HIDDEN_SYMBOL("binding." name)
constexpr const char* kHandleClass = ZEL_BINDING_HIDDEN("class");
constexpr const char* kHandleId = ZEL_BINDING_HIDDEN("id");
constexpr const char* kHandleKey = ZEL_BINDING_HIDDEN("key");
#undef ZEL_BINDING_HIDDEN
constexpr const char* kStashClasses = "binding.classes";
constexpr const char* kStashHandles = "binding.handles";

// Length accepted in an argument: longer values are refused, not walked.
constexpr duk_size_t kMaxLength = 100000;

void ReadInto(duk_context* c, duk_idx_t index, Value& out, int depth);

void ReadObject(duk_context* c, duk_idx_t index, Value& out, int depth) {
    // Handles are tested first, so they are never walked as plain objects and do not count against
    // the nesting limit.
    if (ReadHandle(c, index, out)) return;
    if (duk_is_function(c, index) || !duk_is_object(c, index)) {
        out.type = Value::Type::Other;
        return;
    }
    // The outermost value has depth 0, so 16 containers may be nested and a 17th is refused. This
    // also ends the walk of an object that contains itself. duk_error does not return.
    if (depth >= kMaxBindingDepth) (void)duk_error(c, DUK_ERR_RANGE_ERROR, "a value is nested too deeply");
    if (duk_is_array(c, index)) {
        const duk_size_t length = duk_get_length(c, index);
        if (length > kMaxLength) (void)duk_error(c, DUK_ERR_RANGE_ERROR, "an array is too long");
        out.type = Value::Type::List;
        // Sized before the loop, so the reference passed to ReadInto stays valid while that
        // element is filled.
        out.items.resize(length);
        for (duk_size_t i = 0; i < length; ++i) {
            duk_get_prop_index(c, index, static_cast<duk_uarridx_t>(i));
            ReadInto(c, -1, out.items[i], depth + 1);
            duk_pop(c);
        }
        return;
    }
    out.type = Value::Type::Object;
    // Takes the object's own enumerable properties only; inherited ones are left out.
    duk_enum(c, index, DUK_ENUM_OWN_PROPERTIES_ONLY);
    while (duk_next(c, -1, 1)) {
        if (out.items.size() >= kMaxLength) (void)duk_error(c, DUK_ERR_RANGE_ERROR, "an object is too large");
        // After duk_next the key lies at -2 and the value at -1. Name and item are added together
        // to keep the two lists parallel.
        out.names.emplace_back(TextAt(c, -2));
        out.items.emplace_back();
        ReadInto(c, -1, out.items.back(), depth + 1);
        duk_pop_2(c);
    }
    duk_pop(c);
}

void ReadInto(duk_context* c, duk_idx_t index, Value& out, int depth) {
    // Makes a negative index absolute, because ReadObject pushes values while it still uses the
    // index.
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
        out.text = TextAt(c, index);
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

// stash[entry], created as an empty object on first use, pushed.
void PushStashObject(duk_context* c, const char* entry) {
    duk_push_heap_stash(c);
    if (!duk_get_prop_string(c, -1, entry)) {
        duk_pop(c);
        duk_push_object(c);
        // The duplicate is consumed by the store into the stash, leaving the new object itself on
        // the stack.
        duk_dup(c, -1);
        duk_put_prop_string(c, -3, entry);
    }
    // Removes the stash from beneath, so exactly one value has been pushed.
    duk_remove(c, -2);
}

// Gives the object at to the members of the class object at from as its own, sharing their functions and
// flags, so that a script lists a handle's members (Object.keys); the class object stays its prototype.
void CopyMembers(duk_context* c, duk_idx_t from, duk_idx_t to) {
    from = duk_normalize_index(c, from);
    to = duk_normalize_index(c, to);
    duk_enum(c, from, DUK_ENUM_OWN_PROPERTIES_ONLY);
    while (duk_next(c, -1, 0)) {
        duk_require_stack(c, 4);
        duk_dup(c, -1);
        duk_get_prop_desc(c, from, 0);
        // [enum, key, descriptor]
        if (duk_has_prop_string(c, -1, "get")) {
            duk_get_prop_string(c, -1, "get");
            duk_get_prop_string(c, -2, "set");
            duk_remove(c, -3);
            duk_def_prop(c, to,
                         DUK_DEFPROP_HAVE_GETTER | DUK_DEFPROP_HAVE_SETTER | DUK_DEFPROP_SET_ENUMERABLE |
                             DUK_DEFPROP_SET_CONFIGURABLE);
        } else {
            duk_get_prop_string(c, -1, "value");
            duk_remove(c, -2);
            duk_def_prop(c, to, DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WEC);
        }
    }
    duk_pop(c);
}

void PushHandle(duk_context* c, const Handle& handle) {
    PushStashObject(c, kStashHandles);
    PushText(c, handle.className);
    duk_push_literal(c, "\x1f");
    duk_push_number(c, static_cast<double>(handle.id));
    duk_push_literal(c, "\x1f");
    PushText(c, handle.key);
    duk_concat(c, 5);
    // [handles, cacheKey]
    duk_dup(c, -1);
    if (duk_get_prop(c, -3)) {
        duk_remove(c, -2);
        duk_remove(c, -2);
        return;
    }
    duk_pop(c);
    duk_push_object(c);
    PushStashObject(c, kStashClasses);
    PushText(c, handle.className);
    if (!duk_get_prop(c, -2)) (void)duk_error(c, DUK_ERR_ERROR, "a handle class is not defined");
    CopyMembers(c, -1, -3);
    duk_set_prototype(c, -3);
    duk_pop(c);
    PushText(c, handle.className);
    duk_put_prop_string(c, -2, kHandleClass);
    duk_push_number(c, static_cast<double>(handle.id));
    duk_put_prop_string(c, -2, kHandleId);
    PushText(c, handle.key);
    duk_put_prop_string(c, -2, kHandleKey);
    // [handles, cacheKey, object]
    duk_dup(c, -1);
    duk_insert(c, -4);
    duk_put_prop(c, -3);
    duk_pop(c);
}

} // namespace

void ReadValue(duk_context* ctx, duk_idx_t index, Value& out) {
    ReadInto(ctx, index, out, 0);
}

bool ReadHandle(duk_context* c, duk_idx_t index, Value& out) {
    index = duk_normalize_index(c, index);
    if (!duk_get_prop_string(c, index, kHandleClass)) {
        duk_pop(c);
        return false;
    }
    out.type = Value::Type::Handle;
    out.handle.className = TextAt(c, -1);
    duk_pop(c);
    duk_get_prop_string(c, index, kHandleId);
    // The id travels as a script number, which holds integers exactly up to 2^53.
    out.handle.id = static_cast<std::uint64_t>(duk_get_number(c, -1));
    duk_pop(c);
    duk_get_prop_string(c, index, kHandleKey);
    out.handle.key = TextAt(c, -1);
    duk_pop(c);
    return true;
}

void PushValue(duk_context* c, const Value& value) {
    // Reserved anew at each level of recursion, since a parent's container and key stay on the
    // stack while its children are pushed. PushHandle needs six places when it joins the cache
    // key.
    duk_require_stack(c, 8);
    switch (value.type) {
    case Value::Type::Undefined:
    // Other stands for something that was not copied, such as a function, so it can only go back
    // as undefined.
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
        PushText(c, value.text);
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
        for (std::size_t i = 0; i < value.items.size(); ++i) {
            PushText(c, value.names[i]);
            PushValue(c, value.items[i]);
            duk_put_prop(c, -3);
        }
        break;
    case Value::Type::Handle:
        PushHandle(c, value.handle);
        break;
    }
}

bool HandleClassDefined(duk_context* c, const char* className) {
    PushStashObject(c, kStashClasses);
    const bool defined = duk_has_prop_string(c, -1, className);
    duk_pop(c);
    return defined;
}

// Defining a class again replaces the prototype for handles made afterwards; those already cached
// keep the one they were given.
void DefineHandleClass(duk_context* c, const char* className) {
    PushStashObject(c, kStashClasses);
    // Puts the prototype above the table, the order in which duk_put_prop_string expects its
    // value.
    duk_swap_top(c, -2);
    duk_put_prop_string(c, -2, className);
    duk_pop(c);
}

} // namespace ES::kernel
