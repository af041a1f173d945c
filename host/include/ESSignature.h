#pragma once
// What Namespace::AddFunction declared: the function's name and type texts, and whether the kernel took it.
#include "ZELTypes.h"

#include <string>
#include <utility>

namespace ES {

class ZEL_EXPORT Signature {
public:
    Signature(std::string returnType, std::string name, std::string parameterTypes, bool valid)
        : returnType_(std::move(returnType)), name_(std::move(name)),
          parameterTypes_(std::move(parameterTypes)), valid_(valid) {}

    const std::string& ReturnType() const { return returnType_; }
    const std::string& Name() const { return name_; }
    const std::string& ParameterTypes() const { return parameterTypes_; }
    // False when the kernel refused the declaration; the function then never becomes a global.
    bool IsValid() const { return valid_; }

private:
    std::string returnType_;
    std::string name_;
    std::string parameterTypes_;
    bool valid_;
};

} // namespace ES
