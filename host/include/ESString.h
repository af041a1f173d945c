#pragma once
// A kernel string. A script function creates its result with NewPtr and returns it; the kernel hands it to
// the script and frees the object.
#include "ESValue.h"

#include <utility>

namespace ES {

class ZEL_EXPORT String : public Value {
public:
    // A new string of that world holding text, owned by the caller; null when world is null.
    static String* NewPtr(World* world, const ZELUnicodeString& text);

private:
    explicit String(Value&& value) : Value(std::move(value)) {}
};

} // namespace ES
