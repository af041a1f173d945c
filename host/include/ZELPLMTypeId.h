#pragma once
// Identifies a PLM object type by name; the empty identifier stands for every type.
#include "ZELString.h"

class ZEL_EXPORT ZELPLMTypeId {
public:
    ZELPLMTypeId() = default;
    explicit ZELPLMTypeId(const ZELString& typeName) : typeName_(typeName) {}

    const ZELString& GetTypeName() const { return typeName_; }
    bool IsEmpty() const { return typeName_.IsEmpty(); }

private:
    ZELString typeName_;
};
