/*
 * Puts one resource level in front of the options page: level 0 names this class's own file, level
 * 1 the options page's.
 */
#include "ZELHXNIdentificationDlg.h"

ZELHXNIdentificationDlg::ZELHXNIdentificationDlg(ZELDialog* parent, const ZELString& name)
    : ZELHXNIdentificationOptionsDlg(parent, name) {}

ZELHXNIdentificationDlg::~ZELHXNIdentificationDlg() = default;

ZELString ZELHXNIdentificationDlg::GetResourceFilename(int level) const {
    if (level <= 0) return ZELString("ZELHXNIdentificationDlg");
    return ZELHXNIdentificationOptionsDlg::GetResourceFilename(level - 1);
}
