/*
 * Defines the tie that gives ZELHXNMainEditor its ZELIUserSettings interface.
 */
#include "TIEZELIUserSettingsZELHXNMainEditor.h"

ZEL_IMPLEMENT_TIE(ZELIUserSettings, ZELHXNMainEditor, "ZELImmHXNBaseUI")
