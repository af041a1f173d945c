#include "ZELDlgToolsOptionsFrame.h"

ZELDlgToolsOptionsFrame::ZELDlgToolsOptionsFrame(ZELDialog* parent, const ZELString& name,
                                                 const ZELString& iconName, unsigned long style)
    : ZELDlgFrame(parent, name, style), iconName_(iconName),
      optionsFrame_(new (std::nothrow) ZELDlgFrame(this, "OptionsFrame", 0)) {}

// The inner frame is a child: the base destructor deletes it.
ZELDlgToolsOptionsFrame::~ZELDlgToolsOptionsFrame() = default;
