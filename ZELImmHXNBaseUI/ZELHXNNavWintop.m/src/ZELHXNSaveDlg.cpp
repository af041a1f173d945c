/*
 * Puts one resource name ahead of the chooser's: level 0 gives "ZELHXNSaveDlg", level 1 the
 * chooser's level 0.
 */
#include "ZELHXNSaveDlg.h"

ZELHXNSaveDlg::ZELHXNSaveDlg(ZELDialog* parent, const ZELString& name)
    : ZELPLMColumnSaveChooserDlg(parent, name) {}

ZELHXNSaveDlg::~ZELHXNSaveDlg() = default;

// Its own texts first, then the chooser's.
ZELString ZELHXNSaveDlg::GetResourceFilename(int level) const {
    if (level <= 0) return ZELString("ZELHXNSaveDlg");
    return ZELPLMColumnSaveChooserDlg::GetResourceFilename(level - 1);
}
