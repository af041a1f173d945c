#include "ZELApplicationFrame.h"

#include "dialog/DialogToolkit.h"

ZELApplicationFrame* ZELApplicationFrame::GetFrame() {
    static ZELApplicationFrame frame;
    return zeldlg::DialogToolkit::Get().frameAvailable ? &frame : nullptr;
}

ZELDlgWindow* ZELApplicationFrame::GetMainWindow() {
    return zeldlg::DialogToolkit::Get().MainWindow();
}
