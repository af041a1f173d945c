/*
 * Gives scripts handles to styled controls and forwards their calls to the bench.
 * CreateStyledControl appends an entry to the controls of the binding state and returns a handle
 * whose id is the entry's index. Later calls go from that handle through SelfEntry to the entry,
 * and through Self to a control not yet released. Release empties the entry but leaves it in the
 * list, which keeps the other handles' indices right.
 */
#include "StyledBindings.h"

#include "BindingState.h"
#include "WidgetBindings.h"

#include "ZELSYPMetaClassBuilder.h"
#include "ZELVidCtl.h"
#include "zelbench/Dialog.h"
#include "zelbench/Styled.h"

namespace zelhost::styled {

namespace {

// The id is an index, so with three entries 0 to 2 are valid. The reference points into a vector:
// do not hold it across a creation, which may move the entries.
ControlEntry& SelfEntry(const Call& call) {
    const zelscript::Handle& handle = call.Self(kStyledControl);
    std::vector<ControlEntry>& controls = StateOf(call).controls;
    if (handle.id >= controls.size()) call.Error("no such styled control");
    return controls[handle.id];
}

// The control that this names; an Error once the script released it.
ZELVidCtl* Self(const Call& call) {
    ControlEntry& entry = SelfEntry(call);
    if (!entry.control) call.Error("the " + entry.description + " was released");
    return entry.control;
}

// The names of what the control's class publishes, for the error that names a property or handler it has
// not.
std::string Published(const ZELVidCtl* control, bool handlers) {
    // A class without a description gives an empty text, so the error that uses it still gets
    // built.
    const ZELSYPMetaClassBuilder* description = zelbench::StyledClassDescription(control->IsA());
    std::string names;
    if (!description) return names;
    if (handlers) {
        for (const ZELSYPMetaClassBuilder::EventHandler& handler : description->GetEventHandlers())
            names += (names.empty() ? "" : ", ") + handler.name;
    } else {
        // Properties that are not published are left out, since the error says what the class
        // publishes; handlers have no such mark and are all listed.
        for (const ZELSYPMetaClassBuilder::Property& property : description->GetProperties())
            if (property.published) names += (names.empty() ? "" : ", ") + property.name;
    }
    return names;
}

// The grid place that the script gives the view in its parent: row and column, or neither.
void Place(const Call& call, ZELVidCtl* control) {
    // The row decides: without it nothing is placed, and with it the column is read as well. A
    // control without a view skips the placing. The view takes one row and one column.
    if (call.Arg(2).type == Value::Type::Undefined) return;
    const int row = call.Int32(2, "the row");
    const int column = call.Int32(3, "the column");
    if (ZELDialog* view = zelbench::StyledView(control)) view->SetGridConstraints(row, column, 1, 1, 0);
}

} // namespace

// --- host

Value CreateStyledControl(Call& call) {
    const std::string className = call.Text(0, "the class name");
    ZELDialog* parent = nullptr;
    // Null and an omitted argument both mean no parent; another value must be a handle to a living
    // widget.
    if (call.Arg(1).type != Value::Type::Undefined && call.Arg(1).type != Value::Type::Null)
        parent = widgets::WidgetArgument(call, 1, "the parent");
    ZELVidCtl* control = zelbench::CreateStyledControl(className, parent);
    if (!control) return Value::Null();
    BindingState& state = StateOf(call);
    // The entry is added before Place, so the control is already recorded if the row or column is
    // refused. The first control gets id 0, the size of 1 less 1.
    state.controls.push_back({control, "styled control " + className});
    Place(call, control);
    return Value::Of(zelscript::Handle{kStyledControl, state.controls.size() - 1, {}});
}

// --- styled controls

Value Style(Call& call) {
    return Value::Of(Self(call)->GetCustomStyle().Str());
}

Value View(Call& call) {
    return widgets::WidgetValue(StateOf(call), zelbench::StyledView(Self(call)));
}

Value Find(Call& call) {
    const std::string name = call.Text(0, "the child name");
    return widgets::WidgetValue(StateOf(call), zelbench::StyledChild(Self(call), name));
}

Value PressAdd(Call& call) {
    ZELVidCtl* control = Self(call);
    // A refused press arrives as a C++ exception and is passed on as an Error of the script's
    // call, with the same message.
    try {
        zelbench::PressAdd(control);
    } catch (const zelbench::ActionError& refused) {
        call.Error(refused.what());
    }
    return {};
}

Value Initialize(Call& call) {
    zelbench::InitializeStyledControl(Self(call));
    return {};
}

Value Get(Call& call) {
    const std::string property = call.Text(0, "the property name");
    ZELVidCtl* control = Self(call);
    const std::optional<std::string> value = zelbench::StyledProperty(control, property);
    // An empty optional means that there is no such property; a property with an empty value is
    // returned as an empty string.
    if (!value)
        call.Error("the class " + std::string(control->IsA()) + " publishes no property \"" + property +
                   "\" (it publishes: " + Published(control, false) + ")");
    return Value::Of(*value);
}

Value Set(Call& call) {
    const std::string property = call.Text(0, "the property name");
    const std::string value = call.Text(1, "the value");
    ZELVidCtl* control = Self(call);
    if (!zelbench::SetStyledProperty(control, property, value))
        call.Error("the class " + std::string(control->IsA()) + " publishes no property \"" + property +
                   "\" that can be set (it publishes: " + Published(control, false) + ")");
    return {};
}

Value Dispatch(Call& call) {
    const std::string handler = call.Text(0, "the handler name");
    ZELVidCtl* control = Self(call);
    if (!zelbench::DispatchStyledHandler(control, handler))
        call.Error("the class " + std::string(control->IsA()) + " has no event handler \"" + handler +
                   "\" for the control (it has: " + Published(control, true) + ")");
    return {};
}

Value Release(Call& call) {
    // Self raises an Error for a control already released, so a second call does not reach
    // Release(). The pointer is cleared right after, because later calls test it.
    Self(call)->Release();
    SelfEntry(call).control = nullptr;
    return {};
}

Value ToString(Call& call) {
    // Takes the entry and not Self, so that a released control can still be printed, as "[styled
    // control NAME, released]".
    const ControlEntry& entry = SelfEntry(call);
    return Value::Of("[" + entry.description + (entry.control ? "]" : ", released]"));
}

// --- line editors

Value FinishEditing(Call& call) {
    return widgets::Action<zelbench::FinishEditing>(call);
}

} // namespace zelhost::styled
