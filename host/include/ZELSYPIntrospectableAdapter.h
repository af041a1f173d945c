#pragma once
// The toolkit's side of a styled control's introspection: what the control tells the toolkit about its
// published properties. The toolkit gives one to each control it lays out; it lives as long as the control.
#include "ZELString.h"

class ZELVidCtl;

class ZEL_EXPORT ZELSYPIntrospectableAdapter {
public:
    explicit ZELSYPIntrospectableAdapter(ZELVidCtl& control);
    ~ZELSYPIntrospectableAdapter();
    ZELSYPIntrospectableAdapter(const ZELSYPIntrospectableAdapter&) = delete;
    ZELSYPIntrospectableAdapter& operator=(const ZELSYPIntrospectableAdapter&) = delete;

    // Tells the toolkit that the control's property changed; with reread non-zero the toolkit reads it again
    // and shows what it reads in the children that show the property.
    void DispatchModifyProperty(const ZELString& property, int reread);

private:
    ZELVidCtl& control_;
};
