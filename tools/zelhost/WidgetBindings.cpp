/*
 * Lets scripts read and work widgets through handles that carry a serial number, not a pointer.
 * WidgetValue makes a handle and records the widget under its serial in the binding state;
 * LiveWidget takes a handle back to the widget and raises an Error once that is gone. The
 * properties and actions here go through this look-up at every call, so a script may keep a handle
 * longer than its widget lives. A property that does not apply to the kind of widget reads as
 * null.
 */
#include "WidgetBindings.h"

#include "ZELDlgEditor.h"
#include "ZELDlgLineList.h"
#include "ZELDlgLock.h"
#include "ZELDlgNotify.h"
#include "ZELDlgSpinner.h"
#include "ZELDlgToggleButton.h"
#include "ZELImmTypeChooseFrame.h"
#include "ZELVidCtlLineEditor.h"
#include "zelbench/WidgetIdentity.h"

namespace zelhost::widgets {

namespace {

// Looks the widget up anew at each use; a pointer kept from an earlier call could belong to a
// widget destroyed since.
ZELDialog* Self(const Call& call) {
    return LiveWidget(call, SelfHandle(call));
}

// Null when the widget is of another kind, which the properties below turn into the script's null
// and not into an Error.
template <class Kind> const Kind* As(const Call& call) {
    return dynamic_cast<const Kind*>(Self(call));
}

Value TextValue(const ZELUnicodeString& text) {
    return Value::Of(text.ConvertToUTF8());
}

} // namespace

// --- Properties

Value Name(Call& call) {
    return Value::Of(Self(call)->GetName().Str());
}
Value Kind(Call& call) {
    return Value::Of(zelbench::KindOf(Self(call)));
}
Value Style(Call& call) {
    return Value::Of(static_cast<double>(Self(call)->GetStyle()));
}

// Gives the toggle's state as its number, where Checked reduces it to true or false.
Value State(Call& call) {
    const auto* toggle = As<ZELDlgToggleButton>(call);
    return toggle ? Value::Of(static_cast<double>(toggle->GetState())) : Value::Null();
}

// A lock counts as checked when IsLocked() gives 1. For a toggle button a state other than
// ZELDlgChecked reads as false, and for other widgets the answer is null, not false.
Value Checked(Call& call) {
    if (const auto* lock = As<ZELDlgLock>(call)) return Value::Of(lock->IsLocked() == 1);
    const auto* toggle = As<ZELDlgToggleButton>(call);
    return toggle ? Value::Of(toggle->GetState() == ZELDlgChecked) : Value::Null();
}

Value Sensitive(Call& call) {
    return Value::Of(Self(call)->GetSensitivity() == ZELDlgSensitive);
}
Value Visible(Call& call) {
    return Value::Of(Self(call)->GetVisibility() == ZELDlgShow);
}
Value Title(Call& call) {
    return TextValue(Self(call)->GetTitle());
}

Value Text(Call& call) {
    // An editor and a notify box are the two kinds with a text here; an empty text stays an empty
    // string, apart from the null of other widgets.
    if (const auto* editor = As<ZELDlgEditor>(call)) return TextValue(editor->GetText());
    if (const auto* box = As<ZELDlgNotify>(call)) return TextValue(box->GetText());
    return Value::Null();
}

Value SpinnerValue(Call& call) {
    const auto* spinner = As<ZELDlgSpinner>(call);
    return spinner ? Value::Of(static_cast<double>(spinner->GetCurrentValue())) : Value::Null();
}

Value Range(Call& call) {
    const auto* spinner = As<ZELDlgSpinner>(call);
    // The range test comes before the limits are read, so a spinner without a range gives null and
    // no made-up limits.
    if (!spinner || !spinner->HasRange()) return Value::Null();
    return Value::Object()
        .Add("min", Value::Of(static_cast<double>(spinner->GetMinimum())))
        .Add("max", Value::Of(static_cast<double>(spinner->GetMaximum())))
        .Add("steps", Value::Of(spinner->GetSteps()));
}

Value Format(Call& call) {
    const auto* spinner = As<ZELDlgSpinner>(call);
    return spinner ? Value::Of(spinner->GetFormat().Str()) : Value::Null();
}

Value Lines(Call& call) {
    const auto* list = As<ZELDlgLineList>(call);
    if (!list) return Value::Null();
    Value lines = Value::List();
    for (int i = 0; i < list->GetLineCount(); ++i) {
        ZELUnicodeString line;
        list->GetLine(line, i);
        lines.items.push_back(TextValue(line));
    }
    return lines;
}

Value Selection(Call& call) {
    const auto* list = As<ZELDlgLineList>(call);
    if (!list) return Value::Null();
    // Holds the indices of the selected lines, counted from 0: the first and third of three lines
    // give [0, 2]. A list with nothing selected gives an empty array, and null is left to widgets
    // that are not lists.
    Value selection = Value::List();
    for (int i = 0; i < list->GetLineCount(); ++i)
        if (list->IsSelect(i)) selection.items.push_back(Value::Of(i));
    return selection;
}

Value VisibleWidth(Call& call) {
    return Value::Of(Self(call)->GetVisibleTextWidth());
}
Value VisibleHeight(Call& call) {
    return Value::Of(Self(call)->GetVisibleTextHeight());
}

Value Grid(Call& call) {
    ZELDlgGridConstraints grid;
    // False means that the widget has no grid place to report; grid is read after that test alone.
    if (!Self(call)->GetGridConstraints(grid)) return Value::Null();
    return Value::Object()
        .Add("row", Value::Of(grid.row))
        .Add("column", Value::Of(grid.column))
        .Add("width", Value::Of(grid.width))
        .Add("height", Value::Of(grid.height))
        .Add("justification", Value::Of(static_cast<double>(grid.justification)));
}

Value Parent(Call& call) {
    return WidgetValue(StateOf(call), Self(call)->GetDialogParent());
}

Value Children(Call& call) {
    ZELDialog* widget = Self(call);
    Value children = Value::List();
    // A child for which WidgetValue gives null still takes its place in the array, so the script's
    // index matches that of GetChild.
    for (int i = 0; i < widget->GetChildCount(); ++i)
        children.items.push_back(WidgetValue(StateOf(call), widget->GetChild(i)));
    return children;
}

// What print shows; also for a widget that is gone.
Value ToString(Call& call) {
    // Searches the map itself, as LiveWidget would raise an Error for a destroyed widget. The
    // description was stored while the widget lived, so it can be shown as "[widget NAME,
    // destroyed]".
    const zelscript::Handle& handle = SelfHandle(call);
    const auto& widgets = StateOf(call).widgets;
    const auto found = widgets.find(static_cast<unsigned long>(handle.id));
    if (found == widgets.end()) return Value::Of("[widget]");
    const bool alive = zelbench::Alive(found->second.widget, found->first);
    return Value::Of("[widget " + found->second.description + (alive ? "]" : ", destroyed]"));
}

// --- Look-ups and actions

Value Find(Call& call) {
    return WidgetValue(StateOf(call), zelbench::Find(Self(call), call.Text(0, "the widget name")));
}

Value SetChecked(Call& call) {
    const bool checked = call.Boolean(0, "the state");
    return Act(call, [checked](ZELDialog* w) { zelbench::SetChecked(w, checked); });
}

Value Type(Call& call) {
    const std::string text = call.Text(0, "the text");
    // The lambda refers to the local text, so it must not be kept beyond this call. The text is
    // converted before Act, which puts a wrong argument ahead of the action.
    return Act(call, [&text](ZELDialog* w) { zelbench::Type(w, text); });
}

Value Spin(Call& call) {
    const double value = call.Number(0, "the value");
    return Act(call, [value](ZELDialog* w) { zelbench::Spin(w, value); });
}

Value Select(Call& call) {
    // The type of the argument chooses the overload: 2 selects by a single index, while [2] goes
    // through the list of indices, as does an empty array.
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
    return Value::Of(zelbench::ChosenType(Self(call)));
}

Value ChooseType(Call& call) {
    const std::string name = call.Text(0, "the type name");
    return Act(call, [&name](ZELDialog* w) { zelbench::ChooseType(w, name); });
}

// --- host members

Value HostFind(Call& call) {
    // Passes no starting widget, where Find passes the one that it is called on.
    return WidgetValue(StateOf(call), zelbench::Find(nullptr, call.Text(0, "the widget name")));
}

Value Render(Call& call) {
    // An omitted argument alone chooses the form without a widget; null is not Undefined and goes
    // on to WidgetArgument.
    if (call.Arg(0).type == Value::Type::Undefined) return Value::Of(zelbench::Render());
    return Value::Of(zelbench::Render(WidgetArgument(call, 0, "the widget")));
}

// WidgetValue gives out handles under these three class names, so a name added there must also be
// added here and in WidgetArgument, or its handles would be refused.
const zelscript::Handle& SelfHandle(const Call& call) {
    return call.Self({kWidget, kTypeChooser, kLineEditor});
}

ZELDialog* WidgetArgument(const Call& call, std::size_t index, const char* what) {
    return LiveWidget(call, call.HandleOf(index, {kWidget, kTypeChooser, kLineEditor}, what));
}

Value WidgetValue(BindingState& state, ZELDialog* widget) {
    if (!widget) return Value::Null();
    const unsigned long serial = zelbench::WidgetSerial(widget);
    // A serial of 0 marks a widget that cannot be tracked, so it gets no handle.
    if (serial == 0) return Value::Null();
    // Handing the same widget out again overwrites its entry, which brings the stored description
    // up to date; older handles share the serial and so the entry.
    state.widgets[serial] = WidgetEntry{widget, zelbench::Describe(widget)};
    // Starts from the general name; a match below replaces it, and the last match counts.
    const char* className = kWidget;
    if (dynamic_cast<const ZELImmTypeChooseFrame*>(widget)) className = kTypeChooser;
    if (dynamic_cast<const ZELVidCtlLineEditor*>(widget)) className = kLineEditor;
    return Value::Of(zelscript::Handle{className, serial, {}});
}

ZELDialog* LiveWidget(const Call& call, const zelscript::Handle& handle) {
    const auto found = StateOf(call).widgets.find(static_cast<unsigned long>(handle.id));
    // Two cases are told apart: a serial never recorded, and a recorded widget since destroyed,
    // which the stored description can still name. The pointer is returned after both tests.
    if (found == StateOf(call).widgets.end()) call.Error("no such widget");
    if (!zelbench::Alive(found->second.widget, found->first))
        call.Error(found->second.description + " no longer exists: its window or page was destroyed");
    return found->second.widget;
}

} // namespace zelhost::widgets
