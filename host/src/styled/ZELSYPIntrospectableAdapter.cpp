#include "ZELSYPIntrospectableAdapter.h"

#include "ZELVidCtl.h"
#include "ZELVidCtlView.h"
#include "styled/StyledClasses.h"

ZELSYPIntrospectableAdapter::ZELSYPIntrospectableAdapter(ZELVidCtl& control) : control_(control) {}

ZELSYPIntrospectableAdapter::~ZELSYPIntrospectableAdapter() = default;

void ZELSYPIntrospectableAdapter::DispatchModifyProperty(const ZELString& property, int reread) {
    standin::styled::TheStyledClasses().propertyChanges.push_back({control_.IsA(), property.Str(), reread});
    if (!reread) return;
    if (ZELVidCtlView* view = control_.GetView()) view->ShowProperty(control_, property);
}
