#pragma once
// A container that lays out its children in a grid.
#include "ZELDialog.h"

class ZEL_EXPORT ZELDlgFrame : public ZELDialog {
public:
    ZELDlgFrame(ZELDialog* parent, const ZELString& name, unsigned long style);
    ~ZELDlgFrame() override;
};
