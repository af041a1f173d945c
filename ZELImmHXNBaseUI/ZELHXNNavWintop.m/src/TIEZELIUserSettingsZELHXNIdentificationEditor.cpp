/*
 * Defines the tie that gives ZELHXNIdentificationEditor its ZELIUserSettings interface.
 */
#include "TIEZELIUserSettingsZELHXNIdentificationEditor.h"

ZEL_IMPLEMENT_TIE(ZELIUserSettings, ZELHXNIdentificationEditor, "ZELImmHXNBaseUI")
