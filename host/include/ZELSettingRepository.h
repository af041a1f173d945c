#pragma once
// Transactional access to a setting repository: the same working copy as ZELSysSettingRepository.
#include "ZELSysSettingRepository.h"

class ZEL_EXPORT ZELSettingRepository : public ZELSysSettingRepository {
public:
    // accessType 1 is the transactional view; controller is unused by this host.
    static ZELSettingRepository* GetRepository(const char* name, int flags = 0, int accessType = 1,
                                               void* controller = nullptr);

protected:
    using ZELSysSettingRepository::ZELSysSettingRepository;
};
