#pragma once
// A component of the editor framework that libraries extend with their editor factories: it answers the
// factory interfaces of its extensions.
#include "ZELBaseUnknown.h"

class ZEL_EXPORT ZELEditorManager2 : public ZELBaseUnknown {
    ZEL_DECLARE_METAOBJECT()
    ZELEditorManager2();
    ~ZELEditorManager2() override;
    ZELEditorManager2(const ZELEditorManager2&) = delete;
    ZELEditorManager2& operator=(const ZELEditorManager2&) = delete;
};
