#pragma once
// A library's module object, built by a static initialiser over its registration table. The object
// modeler reads every module that a library load constructed and runs its registration entries.
#include "ZELOMModuleInfo.h"

class ZEL_EXPORT ZELOMModule {
public:
    explicit ZELOMModule(const ZELOMModuleInfo& info);
    ~ZELOMModule();
    ZELOMModule(const ZELOMModule&) = delete;
    ZELOMModule& operator=(const ZELOMModule&) = delete;

    const ZELOMModuleInfo& GetInfo() const { return info_; }

private:
    ZELOMModuleInfo info_;
};
