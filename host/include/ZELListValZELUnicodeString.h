#pragma once
#include "ZELListVal.h"
#include "ZELUnicodeString.h"

using ZELListValZELUnicodeString = ZELListVal<ZELUnicodeString>;
