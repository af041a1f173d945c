#pragma once
// The kernel's wrapper of a native script function, handed to Namespace::AddFunction.
#include "ZELTypes.h"

namespace ES {

class Array;
class String;

class ZEL_EXPORT FunctionPtr {
public:
    // The one calling convention the kernel offers: one argument in, a new string (or null for undefined)
    // out. Its type texts are "ES::String*" and "ES::Array&".
    using StringFromArray = String* (*)(Array& argument);

    explicit FunctionPtr(StringFromArray function) : function_(function) {}
    StringFromArray Function() const { return function_; }

private:
    StringFromArray function_;
};

} // namespace ES
