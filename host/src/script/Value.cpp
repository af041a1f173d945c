// ES::Value, ES::Object, ES::Array and ES::String over the Duktape heap of their world.
#include "Cesu8.h"
#include "ValueAccess.h"

#include "ESArray.h"
#include "ESString.h"
#include "ESWorld.h"

namespace ES {

using kernel::ValueAccess;
using kernel::WorldState;

namespace kernel {

WorldState* ValueAccess::StateOf(const Value& value) {
    return value.world_ ? &value.world_->State() : nullptr;
}

bool ValueAccess::ReadAt(duk_context* ctx, duk_idx_t index, Value& value) {
    switch (duk_get_type(ctx, index)) {
    case DUK_TYPE_UNDEFINED:
        value.kind_ = Value::Kind::Undefined;
        return false;
    case DUK_TYPE_NULL:
        value.kind_ = Value::Kind::Null;
        return false;
    case DUK_TYPE_BOOLEAN:
        value.kind_ = Value::Kind::Boolean;
        value.number_ = duk_get_boolean(ctx, index) ? 1 : 0;
        return false;
    case DUK_TYPE_NUMBER:
        value.kind_ = Value::Kind::Number;
        value.number_ = duk_get_number(ctx, index);
        return false;
    default:
        value.kind_ = Value::Kind::Reference;
        value.heap_ = duk_get_heapptr(ctx, index);
        return true;
    }
}

Value ValueAccess::Take(WorldState& state, bool plain) {
    duk_context* const ctx = state.ctx;
    Value value;
    value.world_ = &state.world;
    value.plain_ = plain;
    if (!ReadAt(ctx, -1, value)) {
        duk_pop(ctx);
        return value;
    }
    const std::uint32_t slot = state.NewSlot();
    if (state.nativeDepth > 0 && value.heap_) {
        // Stays where it is until the native call returns.
        state.stackSlots.push_back(slot);
        state.slots[slot] = {1, duk_get_top_index(ctx)};
    } else {
        void* const table = state.refs;
        auto store = [table, slot](duk_context* c) {
            duk_push_heapptr(c, table);
            duk_dup(c, -2);
            duk_put_prop_index(c, -2, slot);
            duk_pop(c);
        };
        if (!Protected(ctx, 1, store)) {
            state.ReturnSlot(slot);
            return Value();
        }
        duk_pop(ctx);
        state.slots[slot] = {1, -1};
    }
    value.slot_ = slot;
    return value;
}

Value ValueAccess::AtStack(WorldState& state, duk_idx_t index) {
    duk_context* const ctx = state.ctx;
    Value value;
    value.world_ = &state.world;
    if (!ReadAt(ctx, index, value)) return value;
    if (!value.heap_) { // nothing for the stack to name: into the table
        if (!duk_check_stack(ctx, 1)) return Value();
        duk_dup(ctx, index);
        return Take(state);
    }
    const std::uint32_t slot = state.NewSlot();
    state.stackSlots.push_back(slot);
    state.slots[slot] = {1, duk_normalize_index(ctx, index)};
    value.slot_ = slot;
    return value;
}

void ValueAccess::Push(duk_context* ctx, const Value& value) {
    switch (value.kind_) {
    case Value::Kind::Undefined:
        duk_push_undefined(ctx);
        break;
    case Value::Kind::Null:
        duk_push_null(ctx);
        break;
    case Value::Kind::Boolean:
        duk_push_boolean(ctx, value.number_ != 0);
        break;
    case Value::Kind::Number:
        duk_push_number(ctx, value.number_);
        break;
    case Value::Kind::Reference:
        if (value.heap_) {
            duk_push_heapptr(ctx, value.heap_);
        } else {
            // A value without a heap object of its own (a pointer, a light function): read it from the table.
            duk_push_heapptr(ctx, value.world_->State().refs);
            duk_get_prop_index(ctx, -1, value.slot_);
            duk_remove(ctx, -2);
        }
        break;
    }
}

} // namespace kernel

Value::Value(const Value& other)
    : world_(other.world_), kind_(other.kind_), plain_(other.plain_), number_(other.number_),
      heap_(other.heap_), slot_(other.slot_) {
    if (slot_) world_->State().Retain(slot_);
}

Value::Value(Value&& other) noexcept
    : world_(other.world_), kind_(other.kind_), plain_(other.plain_), number_(other.number_),
      heap_(other.heap_), slot_(other.slot_) {
    other.kind_ = Kind::Undefined;
    other.plain_ = false;
    other.heap_ = nullptr;
    other.slot_ = 0;
}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        if (other.slot_) other.world_->State().Retain(other.slot_);
        Release();
        world_ = other.world_, kind_ = other.kind_, plain_ = other.plain_, number_ = other.number_;
        heap_ = other.heap_, slot_ = other.slot_;
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        Release();
        world_ = other.world_, kind_ = other.kind_, plain_ = other.plain_, number_ = other.number_;
        heap_ = other.heap_, slot_ = other.slot_;
        other.kind_ = Kind::Undefined;
        other.plain_ = false;
        other.heap_ = nullptr;
        other.slot_ = 0;
    }
    return *this;
}

Value::~Value() {
    Release();
}

void Value::Release() noexcept {
    if (slot_) world_->State().Release(slot_);
    slot_ = 0;
}

bool Value::IsValued() const {
    return kind_ != Kind::Undefined && kind_ != Kind::Null;
}

ZELUnicodeString Value::ToString() const {
    switch (kind_) {
    case Kind::Undefined:
        return ZELUnicodeString("undefined");
    case Kind::Null:
        return ZELUnicodeString("null");
    case Kind::Boolean:
        return ZELUnicodeString(number_ != 0 ? "true" : "false");
    case Kind::Number:
    case Kind::Reference:
        break;
    }
    WorldState& state = world_->State();
    duk_context* const ctx = state.ctx;
    const Value& self = *this;
    // A string is read as it is; anything else is converted by the script's own rules, which may throw.
    bool isString = false;
    if (heap_ && duk_check_stack(ctx, 1)) {
        ValueAccess::Push(ctx, self);
        isString = duk_is_string(ctx, -1);
        if (!isString) duk_pop(ctx);
    }
    auto convert = [&self](duk_context* c) {
        ValueAccess::Push(c, self);
        duk_to_string(c, -1);
    };
    if (!isString && !kernel::Protected(ctx, 0, convert)) return ZELUnicodeString();
    duk_size_t length = 0;
    const char* bytes = duk_get_lstring(ctx, -1, &length);
    std::u32string text = kernel::DecodeCesu8(std::string_view(bytes, length));
    duk_pop(ctx);
    return ZELUnicodeString(std::move(text));
}

Value Object::GetOwnPropertyNames() const {
    WorldState* const state = ValueAccess::StateOf(*this);
    if (!state) return Value();
    const Value& self = *this;
    void* const keys = state->objectKeys;
    auto list = [&self, keys](duk_context* c) {
        ValueAccess::Push(c, self);
        if (!duk_is_object(c, -1)) {
            duk_pop(c);
            duk_push_array(c);
            return;
        }
        duk_push_heapptr(c, keys);
        duk_insert(c, -2);
        duk_call(c, 1);
    };
    return ValueAccess::Make(*state, 0, list, true);
}

namespace {

// The length of an array the kernel made, read directly: 0 without room on the stack.
std::uint32_t PlainLength(duk_context* ctx, const Value& array) {
    if (!duk_check_stack(ctx, 1)) return 0;
    ValueAccess::Push(ctx, array);
    const std::uint32_t length = static_cast<std::uint32_t>(duk_get_length(ctx, -1));
    duk_pop(ctx);
    return length;
}

} // namespace

Value Object::Get(std::uint32_t index) const {
    WorldState* const state = ValueAccess::StateOf(*this);
    if (!state || !IsValued()) return Value();
    duk_context* const ctx = state->ctx;
    // An element of the kernel's own array is a plain string: no getter, nothing to protect.
    if (ValueAccess::IsPlain(*this) && index < PlainLength(ctx, *this) && duk_check_stack(ctx, 2)) {
        ValueAccess::Push(ctx, *this);
        duk_get_prop_index(ctx, -1, index);
        duk_remove(ctx, -2);
        return ValueAccess::Take(*state);
    }
    const Value& self = *this;
    auto get = [&self, index](duk_context* c) {
        ValueAccess::Push(c, self);
        duk_get_prop_index(c, -1, index);
        duk_remove(c, -2);
    };
    return ValueAccess::Make(*state, 0, get);
}

Value Object::Get(const Value& name) const {
    WorldState* const state = ValueAccess::StateOf(*this);
    if (!state || !IsValued()) return Value();
    const Value& self = *this;
    auto get = [&self, &name](duk_context* c) {
        ValueAccess::Push(c, self);
        ValueAccess::Push(c, name);
        duk_get_prop(c, -2);
        duk_remove(c, -2);
    };
    return ValueAccess::Make(*state, 0, get);
}

Array Array::Cast(const Value& value) {
    return Array(value);
}

std::uint32_t Array::Length() const {
    WorldState* const state = ValueAccess::StateOf(*this);
    if (!state || !IsValued()) return 0;
    if (ValueAccess::IsPlain(*this)) return PlainLength(state->ctx, *this);
    const Value& self = *this;
    auto length = [&self](duk_context* c) {
        ValueAccess::Push(c, self);
        duk_get_prop_string(c, -1, "length");
        duk_push_uint(c, duk_to_uint32(c, -1));
        duk_remove(c, -2);
        duk_remove(c, -2);
    };
    if (!kernel::Protected(state->ctx, 0, length)) return 0;
    const std::uint32_t result = duk_get_uint(state->ctx, -1);
    duk_pop(state->ctx);
    return result;
}

String* String::NewPtr(World* world, const ZELUnicodeString& text) {
    if (!world) return nullptr;
    const std::string bytes = kernel::EncodeCesu8(text.CodePoints());
    auto make = [&bytes](duk_context* c) { duk_push_lstring(c, bytes.data(), bytes.size()); };
    return new String(ValueAccess::Make(world->State(), 0, make));
}

} // namespace ES
