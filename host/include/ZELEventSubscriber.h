#pragma once
// The host's event subscriber: the layer of the editor framework between ZELBaseUnknown and ZELEditor.
// It adds no operation of its own that the editors use.
#include "ZELBaseUnknown.h"

class ZEL_EXPORT ZELEventSubscriber : public ZELBaseUnknown {
    ZEL_DECLARE_METAOBJECT()
    ZELEventSubscriber();
    ~ZELEventSubscriber() override;
    ZELEventSubscriber(const ZELEventSubscriber&) = delete;
    ZELEventSubscriber& operator=(const ZELEventSubscriber&) = delete;
};
