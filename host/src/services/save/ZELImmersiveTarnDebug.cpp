#include "ZELImmersiveTarnDebug.h"

#include "SaveState.h"

void ZELImmersiveTarnDebug() {
    ++TheSaveState().debugHookCalls;
}
