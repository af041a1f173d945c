#pragma once
// A value of the host's ECMAScript kernel, as a script function receives it or reads it from an object.
#include "ZELUnicodeString.h"

#include <cstdint>

namespace ES {

class World;
namespace kernel {
struct ValueAccess;
}

// A number, boolean, undefined or null is held inline. A string or object of the script is referenced and
// kept alive by the kernel for as long as a Value refers to it. A text that the host made (a result, a
// property name) and a list of property names are kept by the host and enter the script's heap only when a
// script operation needs them. A Value must not outlive its world.
class ZEL_EXPORT Value {
public:
    Value() = default; // undefined
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    // Present: neither undefined nor null.
    bool IsValued() const;
    // The value as the script's String(value) gives it. When that throws (a toString of the script's own),
    // the text is empty and the error reaches the script that called the running script function.
    ZELUnicodeString ToString() const;

private:
    friend struct kernel::ValueAccess;
    enum class Kind : std::uint8_t { Undefined, Null, Boolean, Number, Reference, Text, Names };

    void Release() noexcept;

    World* world_ = nullptr;
    Kind kind_ = Kind::Undefined;
    double number_ = 0;      // a boolean as 0 or 1
    void* heap_ = nullptr;   // the referenced string or object, when the kernel can name it directly
    std::uint32_t slot_ = 0; // its entry in the world's table of values; 0 for none
};

} // namespace ES
