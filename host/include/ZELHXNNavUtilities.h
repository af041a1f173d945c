#pragma once
// Navigation utilities of the host: record levels, which decide whether optional parts of a page exist.
#include "ZELTypes.h"

class ZEL_EXPORT ZELHXNNavUtilities {
public:
    // Fills level with the record level of name. 0: level is the answer; 1: no level recorded yet, the
    // caller decides and may record one; anything else: the service could not answer.
    static HRESULT GetRecordLevel(const char* name, int& level);
    // Records level for name.
    static HRESULT SetRecordLevel(const char* name, int level);
};
