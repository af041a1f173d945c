#pragma once
// The options dialog's editor-manager component: it answers the factory interfaces of its extensions, and
// tells whether the session runs in dump mode.
#include "ZELBaseUnknown.h"

class ZEL_EXPORT ZELUserSettingsManager : public ZELBaseUnknown {
    ZEL_DECLARE_METAOBJECT()
    ZELUserSettingsManager();
    ~ZELUserSettingsManager() override;
    ZELUserSettingsManager(const ZELUserSettingsManager&) = delete;
    ZELUserSettingsManager& operator=(const ZELUserSettingsManager&) = delete;

    // Non-zero while the settings are dumped rather than edited; 0 in an ordinary session.
    static int ReadDumpMode();
};
