#pragma once
// The save management's options: named switches of the host's save dialog, set by the site.
#include "ZELTypes.h"

class ZEL_EXPORT ZELPLMMngtSaveOptions {
public:
    // Whether the save option of that name is active; flags must be 0. A null name is never active.
    static bool IsActive(const char* option, int flags = 0);
};
