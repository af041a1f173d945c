#include "ZELVidCtl.h"

#include "ZELSYPIntrospectableAdapter.h"
#include "ZELVidCtlView.h"
#include "dialog/DialogToolkit.h"
#include "styled/StyledClasses.h"

ZEL_IMPLEMENT_COMPONENT(ZELVidCtl, ZELISYPIntrospectable, "ZELHost")

ZELVidCtl::ZELVidCtl() = default;

ZELVidCtl::~ZELVidCtl() {
    // A view of the control's own goes with it, once the notification being delivered (perhaps from one
    // of its children) is done; a view laid out in a parent stays with the parent's tree.
    if (ZELVidCtlView* view = GetView(); view && ownsView_) view->RequestDelayedDestruction();
    delete adapter_;
}

void ZELVidCtl::SetCustomStyle(const ZELString& style, const ZELString& variant,
                               const ZELString& fallbackVariant) {
    style_ = style;
    variant_ = variant;
    fallbackVariant_ = fallbackVariant;
}

ZELDialog* ZELVidCtl::TryRetrieveSypNamedObject(const ZELString& name) const {
    ZELVidCtlView* view = GetView();
    return view ? view->GetNamedChild(name) : nullptr;
}

ZELVidCtlView* ZELVidCtl::LayOut(ZELDialog* parent) {
    if (laidOut_) return GetView();
    laidOut_ = true;
    adapter_ = new ZELSYPIntrospectableAdapter(*this);
    view_ = new ZELVidCtlView(parent, *this, standin::styled::TheStyledClasses().Description(IsA()));
    viewSerial_ = standin::dialog::TheDialogToolkit().SerialOf(view_);
    ownsView_ = parent == nullptr;
    return view_;
}

ZELVidCtlView* ZELVidCtl::GetView() const {
    return standin::dialog::TheDialogToolkit().IsAlive(view_, viewSerial_) ? view_ : nullptr;
}
