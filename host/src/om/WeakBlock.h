#pragma once
// The record that an object and its weak references share: the object, until its last reference goes, and
// how many hold the record (the object itself counts as one while it lives).
#include "ZELBaseUnknown.h"

class ZELBaseUnknown::WeakBlock {
public:
    ZELBaseUnknown* object;
    unsigned long holders;
};
