/*
 * Counts the calls of the debug hook in the save state.
 */
#include "ZELImmersiveTarnDebug.h"

#include "services/save/SaveState.h"

void ZELImmersiveTarnDebug() {
    ++standin::services::TheSaveState().debugHookCalls;
}
