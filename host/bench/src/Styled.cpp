#include "zelbench/Styled.h"

#include "ZELSYPEventHandler.h"
#include "ZELSYPMetaClassBuilder.h"
#include "ZELVidCtlTweakerint.h"
#include "ZELVidCtlView.h"
#include "styled/StyledClasses.h"
#include "zelbench/Dialog.h"
#include "zelbench/WidgetView.h"

namespace zelbench {
namespace {

standin::styled::StyledClasses& Classes() {
    return standin::styled::StyledClasses::Get();
}

const ZELSYPMetaClassBuilder::Property* Published(const ZELVidCtl* control, const std::string& property) {
    const ZELSYPMetaClassBuilder* description = control ? Classes().Description(control->IsA()) : nullptr;
    return description ? description->FindPublishedProperty(property) : nullptr;
}

} // namespace

ZELVidCtl* CreateStyledControl(const std::string& className, ZELDialog* parent) {
    return Classes().CreateControl(className, parent);
}

ZELVidCtl* CreateBareStyledControl(const std::string& className) {
    return Classes().CreateBareControl(className);
}

ZELDialog* StyledView(const ZELVidCtl* control) {
    return control ? control->GetView() : nullptr;
}

ZELDialog* StyledChild(const ZELVidCtl* control, const std::string& name) {
    return control ? control->TryRetrieveSypNamedObject(name) : nullptr;
}

std::string ShortHelp(const ZELDialog* widget) {
    // The parent view holds the help text, not the widget. A widget whose parent is not a
    // ZELVidCtlView therefore gives an empty string, as a null widget does.
    auto* view = widget ? dynamic_cast<const ZELVidCtlView*>(widget->GetDialogParent()) : nullptr;
    return view ? view->GetShortHelp(widget).ConvertToUTF8() : std::string();
}

void PressAdd(ZELVidCtl* control) {
    ZELDialog* view = StyledView(control);
    for (int i = 0; view && i < view->GetChildCount(); ++i)
        if (KindOfWidget(view->GetChild(i)) == WidgetKind::PushButton) return Click(view->GetChild(i));
    throw ActionError(std::string("pressAdd on ") + (control ? control->IsA() : "no control") +
                      ": its style lays out no add button");
}

bool InitializeStyledControl(ZELVidCtl* control) {
    // The cast gives null both for a null control and for one that is no tweaker, so false covers
    // the two cases.
    auto* tweaker = dynamic_cast<ZELVidCtlTweakerint*>(control);
    if (tweaker) tweaker->InitializeEditorText();
    return tweaker != nullptr;
}

std::optional<std::string> StyledProperty(ZELVidCtl* control, const std::string& property) {
    const ZELSYPMetaClassBuilder::Property* published = Published(control, property);
    ZELUnicodeString value;
    // An empty optional means that the property is not published or its getter failed; a property
    // whose text is empty still gives an empty string.
    if (!published || ZEL_FAILED(published->get(control, value))) return std::nullopt;
    return value.ConvertToUTF8();
}

bool SetStyledProperty(ZELVidCtl* control, const std::string& property, const std::string& value) {
    const ZELSYPMetaClassBuilder::Property* published = Published(control, property);
    // A property may be published without a setter, so set is tested before it is called; such a
    // property gives false.
    return published && published->set && ZEL_SUCCEEDED(published->set(control, ZELUnicodeString(value)));
}

bool DispatchStyledHandler(ZELVidCtl* control, const std::string& handlerName) {
    const ZELSYPMetaClassBuilder* description = control ? Classes().Description(control->IsA()) : nullptr;
    const ZELSYPMetaClassBuilder::EventHandler* record =
        description ? description->FindEventHandler(handlerName) : nullptr;
    ZELSYPEventHandler* handler = record ? record->create(control) : nullptr;
    if (!handler) return false;
    standin::styled::DispatchWithFreshArguments(*handler, record->argumentsClass, control);
    // The handler made by create is held only for this one dispatch and must be released after it,
    // as the arguments are dispatched to the live object. The early return above has no handler to
    // release.
    handler->Release();
    return true;
}

const ZELSYPMetaClassBuilder* StyledClassDescription(const std::string& className) {
    return Classes().Description(className);
}

const std::vector<PropertyChange>& PropertyChanges() {
    return Classes().propertyChanges;
}

void ResetStyled() {
    Classes().Reset();
}

} // namespace zelbench
