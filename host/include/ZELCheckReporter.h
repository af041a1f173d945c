#pragma once
// The host's check reporter: a check that failed inside a control or handler is recorded with the name of
// the variable it checked and the source position, and the caller goes on.
#include "ZELTypes.h"

class ZEL_EXPORT ZELCheckReporter {
public:
    static void ReportFailedCheck(const char* variable, const char* file, int line);
};
