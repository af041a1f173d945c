#pragma once
// What GetInfo tells of one setting: where it lives, whether it holds a value and whether it is locked.
#include "ZELString.h"

struct ZEL_EXPORT ZELSettingInfo {
    // The information flag: 1 when the key holds a value (the user's or the administrator's), else 0.
    unsigned char flag = 0;
    // 1 while the administrator has locked the key; a locked key keeps its administrator value.
    unsigned char locked = 0;
    ZELString repository;
    ZELString key;
};
