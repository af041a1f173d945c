#pragma once
// The host's debug hook: a place to stop in a debugger when a page meets a state it should never be in.
// It does nothing else.
#include "ZELTypes.h"

ZEL_EXPORT void ZELImmersiveTarnDebug();
