/*
 * Looks an option up by exact name in the active list; a null option or nonzero flags answer
 * false.
 */
#include "ZELPLMMngtSaveOptions.h"

#include "services/save/SaveState.h"

#include <algorithm>

bool ZELPLMMngtSaveOptions::IsActive(const char* option, int flags) {
    if (!option || flags != 0) return false;
    const std::vector<std::string>& active = standin::services::TheSaveState().activeOptions;
    return std::find(active.begin(), active.end(), option) != active.end();
}
