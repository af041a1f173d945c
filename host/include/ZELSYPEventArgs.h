#pragma once
// The arguments of a styled control's event that tells only that it happened: a button pressed, an edit
// ended. The toolkit makes fresh ones for each dispatch, of the class that the event handler accepts.
#include "ZELMetaClass.h"

class ZEL_EXPORT ZELSYPEventArgs : public ZELBaseUnknown {
    ZEL_DECLARE_METAOBJECT()
    ZELSYPEventArgs();
    ~ZELSYPEventArgs() override;

    // A new instance, for the metaclass's CreateInstance.
    static ZELBaseUnknown* CreateItself();
};
