/*
 * Answers the dump mode from the shared editor state, read anew at each call, so a change there
 * shows at once.
 */
#include "ZELUserSettingsManager.h"

#include "EditorFrameworkState.h"
#include "ZELMetaClass.h"

ZEL_IMPLEMENT_COMPONENT(ZELUserSettingsManager, ZELBaseUnknown, "ZELHost")

ZELUserSettingsManager::ZELUserSettingsManager() = default;
ZELUserSettingsManager::~ZELUserSettingsManager() = default;

int ZELUserSettingsManager::ReadDumpMode() {
    return standin::editor::TheEditorFrameworkState().dumpMode;
}
