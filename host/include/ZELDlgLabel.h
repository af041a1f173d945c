/*
 * A widget that adds no state or notification to ZELDialog's own.
 */
#pragma once
#include "ZELDialog.h"

class ZEL_EXPORT ZELDlgLabel : public ZELDialog {
public:
    ZELDlgLabel(ZELDialog* parent, const ZELString& name, unsigned long style);
    ~ZELDlgLabel() override;
};
