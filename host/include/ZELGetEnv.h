#pragma once
// The process environment as the host reads it: null when the variable is not defined.
#include "ZELTypes.h"

ZEL_EXPORT const char* ZELGetEnv(const char* name);
