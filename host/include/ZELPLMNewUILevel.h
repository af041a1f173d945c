#pragma once
// A feature switch of the host: the new user interface of PLM object creation.
#include "ZELTypes.h"

class ZEL_EXPORT ZELPLMNewUILevel {
public:
    // Non-zero while the new user interface is on; it may change at any time, so callers ask each time.
    static int NewPLMNewUI();
};
