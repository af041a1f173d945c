#pragma once
// Widgets as scripts see them: handles by serial number, their properties, and a person's actions on them
// through the dialog bench (the one action path that the interactive dialog uses too). HostObject.cpp
// names them.
#include "BindingState.h"
#include "PageBindings.h"

#include "zelbench/Dialog.h"

namespace zelhost::widgets {

using zelscript::Call;
using zelscript::Value;

constexpr const char* kWidget = "Widget";
// The type chooser's objects: a widget's members, with the chosen type as its "type" and chooseType.
constexpr const char* kTypeChooser = "TypeChooser";
// The styled-UI toolkit's line editor: a widget's members and finishEditing.
constexpr const char* kLineEditor = "LineEditor";

// The handle that this is: any widget's.
const zelscript::Handle& SelfHandle(const Call& call);

// The widget's script object, or null for a null widget.
Value WidgetValue(BindingState& state, ZELDialog* widget);
// The live widget behind a widget handle; an Error naming it once it has been destroyed.
ZELDialog* LiveWidget(const Call& call, const zelscript::Handle& handle);
// The live widget that the argument is; a TypeError for anything but a widget.
ZELDialog* WidgetArgument(const Call& call, std::size_t index, const char* what);

// A person's action through the dialog bench; what a person could not do becomes an Error.
// An error that a page handler raised meanwhile is the script's too.
template <class Action> Value Act(const Call& call, Action action) {
    ZELDialog* widget = LiveWidget(call, SelfHandle(call));
    try {
        action(widget);
    } catch (const zelbench::ActionError& refused) {
        call.Error(refused.what());
    }
    RaisePageErrors(call);
    return {};
}

// A person's action that takes nothing but the widget.
template <void (*action)(ZELDialog*)> Value Action(Call& call) {
    return Act(call, action);
}

// Properties
Value Name(Call& call);
Value Kind(Call& call);
Value Style(Call& call);
Value State(Call& call);
Value Checked(Call& call);
Value Sensitive(Call& call);
Value Visible(Call& call);
Value Title(Call& call);
Value Text(Call& call);
Value SpinnerValue(Call& call);
Value Range(Call& call);
Value Format(Call& call);
Value Lines(Call& call);
Value Selection(Call& call);
Value VisibleWidth(Call& call);
Value VisibleHeight(Call& call);
Value Grid(Call& call);
Value Parent(Call& call);
Value Children(Call& call);
Value ToString(Call& call);

// Look-ups and the actions that take arguments
Value Find(Call& call);
Value SetChecked(Call& call);
Value Type(Call& call);
Value Spin(Call& call);
Value Select(Call& call);
Value Activate(Call& call);

// The type chooser
Value ChosenType(Call& call);
Value ChooseType(Call& call);

// host
Value HostFind(Call& call);
Value Render(Call& call);

} // namespace zelhost::widgets
