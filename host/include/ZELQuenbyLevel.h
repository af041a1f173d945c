#pragma once
// A feature switch of the host: the new typing of PLM objects.
#include "ZELTypes.h"

class ZEL_EXPORT ZELQuenbyLevel {
public:
    // Non-zero while the new typing is on; it may change at any time, so callers ask each time.
    static int NewTyping();
};
