/*
 * Implements the user settings interface and ties it to its IID.
 */
#include "ZELIUserSettings.h"

ZEL_IMPLEMENT_INTERFACE(ZELIUserSettings, ZELBaseUnknown, "ZELHost", IID_ZELIUserSettings)

ZELIUserSettings::~ZELIUserSettings() = default;
