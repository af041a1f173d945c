#include "ZELDlgNotify.h"

#include "dialog/DialogToolkit.h"

ZELDlgNotify::ZELDlgNotify(ZELDialog* owner, const ZELString& name, unsigned long style)
    : ZELDlgWindow(owner, name, style) {
    SetVisibility(ZELDlgHide);
}

ZELDlgNotify::~ZELDlgNotify() = default;

void ZELDlgNotify::DisplayBlocked(const ZELUnicodeString& message, const ZELUnicodeString& title) {
    text_ = message;
    SetTitle(title);
    zelrecords::Box box;
    box.name = GetName().Str();
    box.style = GetStyle();
    box.parent = GetDialogParent() ? GetDialogParent()->GetName().Str() : std::string();
    box.title = title.ConvertToUTF8();
    box.text = message.ConvertToUTF8();
    SetVisibility(ZELDlgShow);
    standin::dialog::TheDialogToolkit().ShowBox(box);
    SetVisibility(ZELDlgHide);
}
