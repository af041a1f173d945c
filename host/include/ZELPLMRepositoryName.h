#pragma once
// Names a PLM repository; built from a null name it stands for the session's default repository.
#include "ZELString.h"

class ZEL_EXPORT ZELPLMRepositoryName {
public:
    explicit ZELPLMRepositoryName(const char* name = nullptr) : name_(name), null_(name == nullptr) {}

    const ZELString& GetName() const { return name_; }
    bool IsNull() const { return null_; }

private:
    ZELString name_;
    bool null_;
};
