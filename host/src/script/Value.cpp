// ES::Value, ES::Object, ES::Array and ES::String over the Duktape heap of their world.
#include "Cesu8.h"
#include "ValueAccess.h"

#include "ESArray.h"
#include "ESString.h"
#include "ESWorld.h"

#include <zelduk.h>

#include <optional>
#include <string_view>

namespace ES {

using kernel::ValueAccess;
using kernel::WorldState;

namespace {

// The array index that name is the canonical text of ("0", "1", ... "4294967294"), if any.
std::optional<std::uint32_t> IndexNamed(std::string_view name) {
    constexpr std::uint64_t kLastIndex = 0xFFFFFFFEu;
    if (name.empty() || name.size() > 10 || (name[0] == '0' && name.size() > 1)) return std::nullopt;
    std::uint64_t index = 0;
    for (const char digit : name) {
        if (digit < '0' || digit > '9') return std::nullopt;
        index = index * 10 + static_cast<std::uint64_t>(digit - '0');
    }
    if (index > kLastIndex) return std::nullopt;
    return static_cast<std::uint32_t>(index);
}

} // namespace

namespace kernel {

WorldState* ValueAccess::StateOf(const Value& value) {
    return value.world_ ? &kernel::WorldState::Of(*value.world_) : nullptr;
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

Value ValueAccess::Take(WorldState& state) {
    duk_context* const ctx = state.ctx;
    Value value;
    value.world_ = &state.world;
    if (!ReadAt(ctx, -1, value)) {
        duk_pop(ctx);
        return value;
    }
    const std::uint32_t slot = state.NewSlot();
    if (state.nativeDepth > 0 && value.heap_) {
        // Stays where it is until the native call returns.
        state.stackSlots.push_back(slot);
        state.slots[slot].refs = 1;
        state.slots[slot].stackIndex = duk_get_top_index(ctx);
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
            value = Value(); // undefined; one named result, so that it is built in place
            return value;
        }
        duk_pop(ctx);
        state.slots[slot].refs = 1;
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
    state.slots[slot].refs = 1;
    state.slots[slot].stackIndex = duk_normalize_index(ctx, index);
    value.slot_ = slot;
    return value;
}

Value ValueAccess::NewHostSide(WorldState& state, Value::Kind kind) {
    Value value;
    value.world_ = &state.world;
    value.slot_ = state.NewSlot();
    value.kind_ = kind;
    state.slots[value.slot_].refs = 1;
    return value;
}

Value ValueAccess::NewText(WorldState& state) {
    return NewHostSide(state, Value::Kind::Text);
}

Value ValueAccess::NewNames(WorldState& state) {
    return NewHostSide(state, Value::Kind::Names);
}

void* ValueAccess::HeapOf(const Value& value) {
    return value.kind_ == Value::Kind::Reference ? value.heap_ : nullptr;
}

WorldState::Slot* ValueAccess::HostText(const Value& value) {
    return value.kind_ == Value::Kind::Text ? &kernel::WorldState::Of(*value.world_).slots[value.slot_]
                                            : nullptr;
}

WorldState::Slot* ValueAccess::HostNames(const Value& value) {
    return value.kind_ == Value::Kind::Names ? &kernel::WorldState::Of(*value.world_).slots[value.slot_]
                                             : nullptr;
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
            duk_push_heapptr(ctx, kernel::WorldState::Of(*value.world_).refs);
            duk_get_prop_index(ctx, -1, value.slot_);
            duk_remove(ctx, -2);
        }
        break;
    case Value::Kind::Text: {
        const std::string& text = HostText(value)->text;
        duk_push_lstring(ctx, text.data(), text.size());
        break;
    }
    case Value::Kind::Names: {
        // The array that the script's Object.keys would have given.
        const std::vector<std::string>& names = HostNames(value)->names;
        duk_push_array(ctx);
        for (std::size_t i = 0; i < names.size(); ++i) {
            duk_push_lstring(ctx, names[i].data(), names[i].size());
            duk_put_prop_index(ctx, -2, static_cast<duk_uarridx_t>(i));
        }
        break;
    }
    }
}

} // namespace kernel

Value::Value(const Value& other)
    : world_(other.world_), kind_(other.kind_), number_(other.number_), heap_(other.heap_),
      slot_(other.slot_) {
    if (slot_) kernel::WorldState::Of(*world_).Retain(slot_);
}

Value::Value(Value&& other) noexcept
    : world_(other.world_), kind_(other.kind_), number_(other.number_), heap_(other.heap_),
      slot_(other.slot_) {
    other.kind_ = Kind::Undefined;
    other.heap_ = nullptr;
    other.slot_ = 0;
}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        if (other.slot_) kernel::WorldState::Of(*other.world_).Retain(other.slot_);
        Release();
        world_ = other.world_, kind_ = other.kind_, number_ = other.number_;
        heap_ = other.heap_, slot_ = other.slot_;
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        Release();
        world_ = other.world_, kind_ = other.kind_, number_ = other.number_;
        heap_ = other.heap_, slot_ = other.slot_;
        other.kind_ = Kind::Undefined;
        other.heap_ = nullptr;
        other.slot_ = 0;
    }
    return *this;
}

Value::~Value() {
    Release();
}

void Value::Release() noexcept {
    if (slot_) kernel::WorldState::Of(*world_).Release(slot_);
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
    case Kind::Text:
        return ZELUnicodeString(kernel::DecodeCesu8(ValueAccess::HostText(*this)->text));
    case Kind::Number:
    case Kind::Reference:
    case Kind::Names:
        break;
    }
    // A string is read as it is, in the heap; anything else is converted by the script's own rules, which may
    // throw.
    duk_size_t length = 0;
    if (const char* bytes = zelduk_get_string(ValueAccess::HeapOf(*this), &length))
        return ZELUnicodeString(kernel::DecodeCesu8(std::string_view(bytes, length)));
    duk_context* const ctx = kernel::WorldState::Of(*world_).ctx;
    const Value& self = *this;
    auto convert = [&self](duk_context* c) {
        ValueAccess::Push(c, self);
        duk_to_string(c, -1);
    };
    if (!kernel::Protected(ctx, 0, convert)) return ZELUnicodeString();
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
    // Object.keys runs the script's proxy traps, so it needs a catchpoint; the array it gives is the
    // kernel's own, dense and of plain strings, which the host then reads without one.
    auto keysOf = [&self, keys](duk_context* c) {
        ValueAccess::Push(c, self);
        if (!duk_is_object(c, -1)) {
            duk_pop(c);
            duk_push_undefined(c);
            return;
        }
        duk_push_heapptr(c, keys);
        duk_insert(c, -2);
        duk_call(c, 1);
    };
    duk_context* const ctx = state->ctx;
    if (!kernel::Protected(ctx, 0, keysOf)) return Value();
    if (!duk_check_stack(ctx, 1)) {
        duk_pop(ctx);
        return Value();
    }
    Value names = ValueAccess::NewNames(*state);
    const duk_size_t count = duk_is_array(ctx, -1) ? duk_get_length(ctx, -1) : 0;
    std::vector<std::string>& list = ValueAccess::HostNames(names)->names;
    list.reserve(count);
    for (duk_size_t i = 0; i < count; ++i) {
        duk_get_prop_index(ctx, -1, static_cast<duk_uarridx_t>(i));
        duk_size_t length = 0;
        const char* bytes = duk_get_lstring(ctx, -1, &length);
        list.emplace_back(bytes ? bytes : "", bytes ? length : 0);
        duk_pop(ctx);
    }
    // During a native call the array stays on its stack, free until the call returns, and keeps the names
    // interned for the property reads that follow.
    if (state->nativeDepth == 0) duk_pop(ctx);
    return names;
}

Value Object::Get(std::uint32_t index) const {
    WorldState* const state = ValueAccess::StateOf(*this);
    if (!state || !IsValued()) return Value();
    // A name of a host-side list is copied into a text of its own, which outlives the list.
    if (const WorldState::Slot* names = ValueAccess::HostNames(*this); names && index < names->names.size()) {
        Value name = ValueAccess::NewText(*state);
        ValueAccess::HostText(name)->text = ValueAccess::HostNames(*this)->names[index];
        return name;
    }
    // An element that the engine holds as a plain value of an array needs no catchpoint: reading it meets no
    // getter, proxy or allocation, so nothing can throw.
    duk_context* const ctx = state->ctx;
    if (void* const heap = ValueAccess::HeapOf(*this);
        heap && duk_check_stack(ctx, 1) && zelduk_get_plain_element(ctx, heap, index))
        return ValueAccess::Take(*state);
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
    // A name of an index is read as that index: the heap has no string to find for it, and an array's
    // element is then read straight from the array.
    if (const WorldState::Slot* text = ValueAccess::HostText(name))
        if (const std::optional<std::uint32_t> index = IndexNamed(text->text)) return Get(*index);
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

Array Array::Cast(Value&& value) {
    return Array(std::move(value));
}

std::uint32_t Array::Length() const {
    WorldState* const state = ValueAccess::StateOf(*this);
    if (!state || !IsValued()) return 0;
    if (const WorldState::Slot* names = ValueAccess::HostNames(*this))
        return static_cast<std::uint32_t>(names->names.size());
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

// The text stays with the host until the script gets it: no heap work, and nothing that can fail there.
String* String::NewPtr(World* world, const ZELUnicodeString& text) {
    if (!world) return nullptr;
    Value value = ValueAccess::NewText(kernel::WorldState::Of(*world));
    kernel::AppendCesu8(text.CodePoints(), ValueAccess::HostText(value)->text);
    return new String(std::move(value));
}

} // namespace ES
