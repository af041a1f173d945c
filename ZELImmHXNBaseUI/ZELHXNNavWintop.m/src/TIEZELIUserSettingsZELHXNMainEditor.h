#pragma once
// The tied object through which ZELHXNMainEditor implements ZELIUserSettings, and its creator.
#include "ZELHXNMainEditor.h"
#include "ZELIUserSettings.h"

ZEL_DECLARE_TIE(ZELIUserSettingsTie, ZELIUserSettings, ZELHXNMainEditor)
