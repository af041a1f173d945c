#pragma once
// What GetInfo tells of one setting: where it lives, whether it has a saved value of its own and whether it
// is locked.
#include "ZELString.h"

struct ZEL_EXPORT ZELSettingInfo {
    // The information flag: 1 when the session's own store holds a saved value of the key in this repository,
    // else 0: an unsaved write does not set it, nor (in a user session) the administrator's value.
    unsigned char flag = 0;
    // 1 while the administrator has locked the key; a locked key keeps its administrator value.
    unsigned char locked = 0;
    ZELString repository;
    ZELString key;
};
