#pragma once
// The tied object through which ZELHXNIdentificationEditor implements ZELIUserSettings, and its creator.
#include "ZELHXNIdentificationEditor.h"
#include "ZELIUserSettings.h"

ZEL_DECLARE_TIE(ZELIUserSettingsTie, ZELIUserSettings, ZELHXNIdentificationEditor)
