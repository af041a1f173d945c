#pragma once
// What a style binds an event to: an object that carries the event to an operation of a styled control.
// The toolkit keeps one reference to each handler it binds, for as long as the widget that sends the event.
#include "ZELMetaClass.h"

class ZELCommand;

class ZEL_EXPORT ZELSYPEventHandler : public ZELBaseUnknown {
    ZEL_DECLARE_METAOBJECT()
    ZELSYPEventHandler();
    ~ZELSYPEventHandler() override;
    ZELSYPEventHandler(const ZELSYPEventHandler&) = delete;
    ZELSYPEventHandler& operator=(const ZELSYPEventHandler&) = delete;

    // Carries the event that sender sent, with its arguments.
    virtual void Dispatch(ZELCommand* sender, ZELBaseUnknown* arguments) = 0;
    // The class of the arguments it accepts.
    virtual ZELMetaClass* GetArgumentsClass() const = 0;
    // Whether the object it carries events to is gone, or was never there; Dispatch then does nothing.
    virtual bool IsEmpty() const = 0;
};
