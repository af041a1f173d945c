#pragma once
// The object modeler's guard: held while a metaclass is created on first use, so that two first uses
// never build two metaclasses of one class. Not recursive: take a base's metaclass before the guard.
#include "ZELTypes.h"

class ZEL_EXPORT ZELOMGuard {
public:
    ZELOMGuard();
    ~ZELOMGuard();
    ZELOMGuard(const ZELOMGuard&) = delete;
    ZELOMGuard& operator=(const ZELOMGuard&) = delete;
};
