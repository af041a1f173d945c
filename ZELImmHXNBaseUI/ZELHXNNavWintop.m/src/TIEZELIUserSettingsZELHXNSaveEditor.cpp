/*
 * Defines the tie that gives ZELHXNSaveEditor its ZELIUserSettings interface.
 */
#include "TIEZELIUserSettingsZELHXNSaveEditor.h"

ZEL_IMPLEMENT_TIE(ZELIUserSettings, ZELHXNSaveEditor, "ZELImmHXNBaseUI")
