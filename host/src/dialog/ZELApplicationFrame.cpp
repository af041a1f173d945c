#include "ZELApplicationFrame.h"

#include "dialog/DialogToolkit.h"

ZELApplicationFrame* ZELApplicationFrame::GetFrame() {
    static ZELApplicationFrame frame;
    return standin::dialog::TheDialogToolkit().frameAvailable ? &frame : nullptr;
}

ZELDlgWindow* ZELApplicationFrame::GetMainWindow() {
    return standin::dialog::TheDialogToolkit().MainWindow();
}
