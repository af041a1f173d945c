#pragma once
#include "ZELListVal.h"
#include "ZELString.h"

using ZELListValZELString = ZELListVal<ZELString>;
