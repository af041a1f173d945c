#pragma once
// The registration table of a library: the first and one-past-last positions of a contiguous array of
// registration entries. The first slot is left empty; the object modeler runs the others in order.
#include "ZELTypes.h"

class ZELOMModule;

// One registration: calls ZELFillDictionary once and answers the library's module object.
using ZELOMRegistrationEntry = ZELOMModule* (*)();

struct ZELOMModuleInfo {
    const ZELOMRegistrationEntry* first;
    const ZELOMRegistrationEntry* last;
};
