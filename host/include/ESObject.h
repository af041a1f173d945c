#pragma once
// A kernel value seen as an object: its own property names and its properties.
#include "ESValue.h"

#include <utility>

namespace ES {

class ZEL_EXPORT Object : public Value {
public:
    Object() = default;

    // An array of the names of the value's own enumerable properties, as strings: an array's indices in
    // ascending order (never "length"), then the other names in creation order. Empty for a value that is
    // not an object.
    Value GetOwnPropertyNames() const;
    // The property at that index, or of that name; undefined when absent or when the value is not valued.
    Value Get(std::uint32_t index) const;
    Value Get(const Value& name) const;

protected:
    explicit Object(const Value& value) : Value(value) {}
    explicit Object(Value&& value) : Value(std::move(value)) {}
};

} // namespace ES
