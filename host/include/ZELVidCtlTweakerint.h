#pragma once
// The toolkit's tweaker control: a styled control that edits one setting in place and stores each change
// itself. Once it is laid out, the page that shows it calls InitializeEditorText to show the value in effect.
#include "ZELVidCtl.h"

class ZEL_EXPORT ZELVidCtlTweakerint : public ZELVidCtl {
    ZEL_DECLARE_METAOBJECT()
    ZELVidCtlTweakerint();
    ~ZELVidCtlTweakerint() override;

    // Shows the setting's value in effect in the control's children; default: nothing to show.
    virtual void InitializeEditorText();
};
