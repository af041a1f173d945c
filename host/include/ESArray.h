#pragma once
// A kernel value seen as an array. A script function receives its one argument as an Array, whatever the
// script passed: an array, an object, or nothing.
#include "ESObject.h"

#include <utility>

namespace ES {

class ZEL_EXPORT Array : public Object {
public:
    Array() = default;

    // The same value, seen as an array; nothing is converted.
    static Array Cast(const Value& value);
    static Array Cast(Value&& value);
    // The value's "length" as an unsigned 32-bit integer (0 for a value that has none).
    std::uint32_t Length() const;

private:
    explicit Array(const Value& value) : Object(value) {}
    explicit Array(Value&& value) : Object(std::move(value)) {}
};

} // namespace ES
