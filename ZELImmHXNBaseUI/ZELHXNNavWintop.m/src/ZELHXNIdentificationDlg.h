#pragma once
// The identification page as the identification editor builds it: the options page under its own resource
// file, which comes before the options page's.
#include "ZELHXNIdentificationOptionsDlg.h"

class ZELHXNIdentificationDlg : public ZELHXNIdentificationOptionsDlg {
public:
    ZELHXNIdentificationDlg(ZELDialog* parent, const ZELString& name);
    ~ZELHXNIdentificationDlg() override;

    ZELString GetResourceFilename(int level) const override;
};
