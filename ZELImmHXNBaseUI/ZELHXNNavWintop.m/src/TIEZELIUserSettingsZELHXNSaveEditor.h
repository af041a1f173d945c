#pragma once
// The tied object through which ZELHXNSaveEditor implements ZELIUserSettings, and its creator.
#include "ZELHXNSaveEditor.h"
#include "ZELIUserSettings.h"

ZEL_DECLARE_TIE(ZELIUserSettingsTie, ZELIUserSettings, ZELHXNSaveEditor)
