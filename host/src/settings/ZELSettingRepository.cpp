#include "ZELSettingRepository.h"

#include "SettingSession.h"

ZELSettingRepository* ZELSettingRepository::GetRepository(const char* name, int flags, int accessType,
                                                          void* /*controller*/) {
    // The transactional view is the only access this host offers.
    if (accessType != 1 || !ZELSysSettingRepository::GetRepository(name, flags)) return nullptr;
    return &standin::settings::TheSettingSession().Setting(name).transactional;
}
