#pragma once
// The save page of the options dialog: the column save chooser under a resource name of its own, so that
// its texts can differ from the chooser's.
#include "ZELPLMColumnSaveChooserDlg.h"

class ZELHXNSaveDlg : public ZELPLMColumnSaveChooserDlg {
public:
    ZELHXNSaveDlg(ZELDialog* parent, const ZELString& name);
    ~ZELHXNSaveDlg() override;

    ZELString GetResourceFilename(int level) const override;
};
