#pragma once
// A component of the editor framework that libraries extend with their editor factories: it answers the
// factory interfaces of its extensions.
#include "ZELBaseUnknown.h"

class ZEL_EXPORT ZELEditorManager : public ZELBaseUnknown {
    ZEL_DECLARE_METAOBJECT()
    ZELEditorManager();
    ~ZELEditorManager() override;
    ZELEditorManager(const ZELEditorManager&) = delete;
    ZELEditorManager& operator=(const ZELEditorManager&) = delete;
};
