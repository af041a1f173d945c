#pragma once
// The navigation utilities' trace service: one diagnostic line at the entry and at the exit of an
// operation, "--> Class::Operation" and "<-- Class::Operation".
#include "ZELTypes.h"

class ZEL_EXPORT ZELHXNNavUtilitiesTrace {
public:
    // text is "Class::Operation"; the service writes the arrow and a blank before it.
    static void WifTraceIN(const char* text);
    static void WifTraceOUT(const char* text);
    static void WifTraceIN(const char* className, const char* operationName);
    static void WifTraceOUT(const char* className, const char* operationName);
};
