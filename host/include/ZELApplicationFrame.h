#pragma once
// The running application: its frame and main window.
#include "ZELTypes.h"

class ZELDlgWindow;

class ZEL_EXPORT ZELApplicationFrame {
public:
    // The application's frame, or null when the host runs without one.
    static ZELApplicationFrame* GetFrame();
    // The main window ("MainWindow"), a shown top-level window created on first use.
    ZELDlgWindow* GetMainWindow();
};
