#pragma once
// The editors' access to their setting repositories: looked up by name at each use; a repository the host
// does not have is skipped without a word.
#include "ZELSysSettingRepository.h"

template <class Action> void WithRepository(const char* name, Action action) {
    if (ZELSysSettingRepository* repository = ZELSysSettingRepository::GetRepository(name, 0))
        action(*repository);
}

// Back to the last mark, then mark again.
inline void RollbackAndMark(ZELSysSettingRepository& repository) {
    repository.Rollback();
    repository.Commit(0);
}
