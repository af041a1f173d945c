#pragma once
// A modal message box. It is hidden except while DisplayBlocked shows it.
#include "ZELDlgWindow.h"

class ZEL_EXPORT ZELDlgNotify : public ZELDlgWindow {
public:
    ZELDlgNotify(ZELDialog* owner, const ZELString& name, unsigned long style);
    ~ZELDlgNotify() override;

    // Shows the box with that text and title and returns once it has been dismissed. The box keeps the
    // text and title (GetText, GetTitle).
    void DisplayBlocked(const ZELUnicodeString& message, const ZELUnicodeString& title);
    const ZELUnicodeString& GetText() const { return text_; }

private:
    ZELUnicodeString text_;
};
