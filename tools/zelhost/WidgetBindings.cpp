/*
 * Gives scripts their view of widgets and carries out their actions, through handles that hold a
 * serial number instead of a pointer. WidgetValue records a widget in the widgets table of the
 * binding state under its serial and makes the handle; LiveWidget later finds the entry by that
 * serial and checks that the widget still exists before its pointer is used. Property reads build
 * a new WidgetView for each call, so they show the widget as it is at that moment. Actions read
 * their arguments first and then go through Act, which turns refusals and page handler errors into
 * script errors.
 */
#include "WidgetBindings.h"

#include "zelbench/WidgetIdentity.h"
#include "zelbench/WidgetView.h"

namespace zelhost::widgets {

namespace {

using zelbench::WidgetKind;

// Raises a script error for an unknown or destroyed widget, so callers can use the result without
// a check.
ZELDialog* Self(const Call& call) {
    return LiveWidget(call, SelfHandle(call));
}

Value LinesValue(const std::vector<std::string>& lines) {
    Value list = Value::List();
    for (const std::string& line : lines)
        list.items.push_back(Value::Of(line));
    return list;
}

Value SelectionValue(const std::vector<int>& selection) {
    Value list = Value::List();
    for (int index : selection)
        list.items.push_back(Value::Of(index));
    return list;
}

// What a script reads of the widget's own state; null where its kind shows none.
struct Shown {
    Value state = Value::Null();
    Value checked = Value::Null();
    Value text = Value::Null();
    Value value = Value::Null();
    Value range = Value::Null();
    Value format = Value::Null();
    Value lines = Value::Null();
    Value selection = Value::Null();
};

// What the widget shows, without its children.
zelbench::WidgetView View(const Call& call) {
    return zelbench::ViewOf(*Self(call), false);
}

// Fills just the fields that belong to the widget's kind and leaves the others null. Asking a push
// button for its text thus gives null, not an error. The switch names the kinds without a default,
// so a compiler can warn when a new kind is not handled.
Shown ShownOf(const Call& call) {
    const zelbench::WidgetView view = View(call);
    Shown shown;
    switch (view.kind) {
    case WidgetKind::Lock:
        shown.checked = Value::Of(view.checked);
        break;
    case WidgetKind::CheckButton:
    case WidgetKind::RadioButton:
        shown.state = Value::Of(static_cast<double>(view.state));
        shown.checked = Value::Of(view.checked);
        break;
    case WidgetKind::Editor:
    case WidgetKind::ZELVidCtlLineEditor:
    case WidgetKind::Notify:
        shown.text = Value::Of(view.text);
        break;
    case WidgetKind::Spinner:
        shown.value = Value::Of(static_cast<double>(view.value));
        // A spinner without a range still reports its value and format; its range stays null.
        if (view.range)
            shown.range = Value::Object()
                              .Add("min", Value::Of(static_cast<double>(view.range->minimum)))
                              .Add("max", Value::Of(static_cast<double>(view.range->maximum)))
                              .Add("steps", Value::Of(view.range->steps));
        shown.format = Value::Of(view.format);
        break;
    case WidgetKind::Combo:
    case WidgetKind::SelectorList:
        shown.lines = LinesValue(view.lines);
        shown.selection = SelectionValue(view.selection);
        break;
    case WidgetKind::Frame:
    case WidgetKind::ToolsOptionsFrame:
    case WidgetKind::ZELImmTypeChooseFrame:
    case WidgetKind::Label:
    case WidgetKind::PushButton:
    case WidgetKind::Window:
    case WidgetKind::Dialog:
    case WidgetKind::Widget:
        break;
    }
    return shown;
}

} // namespace

// --- Properties

Value Name(Call& call) {
    return Value::Of(View(call).name);
}
Value Kind(Call& call) {
    return Value::Of(View(call).className);
}
Value Style(Call& call) {
    return Value::Of(static_cast<double>(View(call).style));
}

Value State(Call& call) {
    return ShownOf(call).state;
}

Value Checked(Call& call) {
    return ShownOf(call).checked;
}

Value Sensitive(Call& call) {
    return Value::Of(View(call).sensitive);
}
Value Visible(Call& call) {
    return Value::Of(View(call).visible);
}
Value Title(Call& call) {
    return Value::Of(View(call).title);
}

Value Text(Call& call) {
    return ShownOf(call).text;
}

Value SpinnerValue(Call& call) {
    return ShownOf(call).value;
}

Value Range(Call& call) {
    return ShownOf(call).range;
}

Value Format(Call& call) {
    return ShownOf(call).format;
}

Value Lines(Call& call) {
    return ShownOf(call).lines;
}

Value Selection(Call& call) {
    return ShownOf(call).selection;
}

Value VisibleWidth(Call& call) {
    return Value::Of(View(call).visibleWidth);
}
Value VisibleHeight(Call& call) {
    return Value::Of(View(call).visibleHeight);
}

Value Grid(Call& call) {
    // Copied out of the view, which is a temporary and gone after this statement; the reference
    // below needs something that lasts.
    const std::optional<ZELDlgGridConstraints> place = View(call).grid;
    if (!place) return Value::Null();
    const ZELDlgGridConstraints& grid = *place;
    return Value::Object()
        .Add("row", Value::Of(grid.row))
        .Add("column", Value::Of(grid.column))
        .Add("width", Value::Of(grid.width))
        .Add("height", Value::Of(grid.height))
        .Add("justification", Value::Of(static_cast<double>(grid.justification)));
}

// A widget without a parent gives null, through WidgetValue.
Value Parent(Call& call) {
    return WidgetValue(StateOf(call), Self(call)->GetDialogParent());
}

Value Children(Call& call) {
    ZELDialog* widget = Self(call);
    Value children = Value::List();
    // Each child is recorded in the table on the way, so its handle works at once. One that
    // WidgetValue turns into null still takes its place, which keeps the list's indices equal to
    // GetChild's.
    for (int i = 0; i < widget->GetChildCount(); ++i)
        children.items.push_back(WidgetValue(StateOf(call), widget->GetChild(i)));
    return children;
}

// What print shows; also for a widget that is gone.
Value ToString(Call& call) {
    // Looks in the table directly because LiveWidget would raise an error for a destroyed widget.
    // The description stored with the entry still names it then.
    const zelscript::Handle& handle = SelfHandle(call);
    const auto& widgets = StateOf(call).widgets;
    const auto found = widgets.find(static_cast<unsigned long>(handle.id));
    if (found == widgets.end()) return Value::Of("[widget]");
    const bool alive = zelbench::Alive(found->second.widget, found->first);
    return Value::Of("[widget " + found->second.description + (alive ? "]" : ", destroyed]"));
}

// --- Look-ups and actions

Value Find(Call& call) {
    // A null result of the search reaches the script as null, not as an error.
    return WidgetValue(StateOf(call), zelbench::Find(Self(call), call.Text(0, "the widget name")));
}

Value SetChecked(Call& call) {
    // Read before Act, so a wrong argument is reported before the widget is looked up or touched.
    const bool checked = call.Boolean(0, "the state");
    return Act(call, [checked](ZELDialog* w) { zelbench::SetChecked(w, checked); });
}

Value Type(Call& call) {
    const std::string text = call.Text(0, "the text");
    // Capturing by reference is enough, since Act runs the action before it returns.
    return Act(call, [&text](ZELDialog* w) { zelbench::Type(w, text); });
}

Value Spin(Call& call) {
    const double value = call.Number(0, "the value");
    return Act(call, [value](ZELDialog* w) { zelbench::Spin(w, value); });
}

Value Select(Call& call) {
    // Takes one index or an array of them, as in select(2) and select([0, 2]). Anything that is
    // not a list goes to Int32, whose message therefore names both forms.
    if (call.Arg(0).type != Value::Type::List) {
        const int index = call.Int32(0, "the line index (or array of line indices)");
        return Act(call, [index](ZELDialog* w) { zelbench::Select(w, index); });
    }
    const std::vector<int> indices = call.Int32List(0, "the line indices");
    return Act(call, [&indices](ZELDialog* w) { zelbench::Select(w, indices); });
}

Value Activate(Call& call) {
    const int index = call.Int32(0, "the line index");
    return Act(call, [index](ZELDialog* w) { zelbench::Activate(w, index); });
}

// --- the type chooser

Value ChosenType(Call& call) {
    return Value::Of(View(call).chosenType);
}

Value ChooseType(Call& call) {
    const std::string name = call.Text(0, "the type name");
    return Act(call, [&name](ZELDialog* w) { zelbench::ChooseType(w, name); });
}

// --- host members

Value HostFind(Call& call) {
    // The null widget means that the search has no starting widget, unlike Find, which passes the
    // script's own.
    return WidgetValue(StateOf(call), zelbench::Find(nullptr, call.Text(0, "the widget name")));
}

Value Render(Call& call) {
    // Only undefined picks the form without a widget; any other value must be a widget handle.
    if (call.Arg(0).type == Value::Type::Undefined) return Value::Of(zelbench::Render());
    return Value::Of(zelbench::Render(WidgetArgument(call, 0, "the widget")));
}

// Type choosers and line editors have a widget's members too, so all three class names are
// accepted. A further widget class would have to be added both here and in WidgetArgument.
const zelscript::Handle& SelfHandle(const Call& call) {
    return call.Self({kWidget, kTypeChooser, kLineEditor});
}

ZELDialog* WidgetArgument(const Call& call, std::size_t index, const char* what) {
    return LiveWidget(call, call.HandleOf(index, {kWidget, kTypeChooser, kLineEditor}, what));
}

Value WidgetValue(BindingState& state, ZELDialog* widget) {
    if (!widget) return Value::Null();
    const unsigned long serial = zelbench::WidgetSerial(widget);
    // Serial 0 is treated as no widget and never enters the table.
    if (serial == 0) return Value::Null();
    // Replaces an earlier entry for the same serial, which refreshes the description. It is stored
    // now because a destroyed widget can no longer be asked for it; LiveWidget and ToString use it
    // afterwards.
    state.widgets[serial] = WidgetEntry{widget, zelbench::Describe(widget)};
    const WidgetKind kind = zelbench::KindOfWidget(widget);
    // The class name decides which members the script finds on the object, so the two special
    // kinds get their own and all others share the plain one.
    const char* className = kind == WidgetKind::ZELImmTypeChooseFrame ? kTypeChooser
                            : kind == WidgetKind::ZELVidCtlLineEditor ? kLineEditor
                                                                      : kWidget;
    return Value::Of(zelscript::Handle{className, serial, {}});
}

// Both checks count on call.Error not returning, as the entry is used right after them.
ZELDialog* LiveWidget(const Call& call, const zelscript::Handle& handle) {
    const auto found = StateOf(call).widgets.find(static_cast<unsigned long>(handle.id));
    if (found == StateOf(call).widgets.end()) call.Error("no such widget");
    // The serial goes along with the pointer because an address alone could by now belong to
    // another widget.
    if (!zelbench::Alive(found->second.widget, found->first))
        call.Error(found->second.description + " no longer exists: its window or page was destroyed");
    return found->second.widget;
}

} // namespace zelhost::widgets
