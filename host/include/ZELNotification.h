#pragma once
// A notification that a command sends: one object per widget and kind of event, owned by the widget that
// offers it. Callbacks match a notification by its identity together with its sender.
#include "ZELTypes.h"

class ZEL_EXPORT ZELNotification {
public:
    // name says what happened ("CheckButtonModify"); it is for traces and renders only.
    explicit ZELNotification(const char* name);
    ZELNotification(const ZELNotification&) = delete;
    ZELNotification& operator=(const ZELNotification&) = delete;

    const char* GetName() const { return name_; }

private:
    const char* name_;
};
