#pragma once
// What a widget shows, read from the toolkit in one place: the renders, zelhost's terminal page, its browser
// JSON and its script bindings format this record and decide nothing of their own. A formatter switches on
// the kind without a default, so that a kind added here that one of them does not format fails the build
// (-Wswitch is an error in the units that format it).
#include "ZELDialog.h"

#include <optional>
#include <string>
#include <vector>

namespace zelbench {

// The toolkit class that a widget is, or derives from most closely; a page class or another module's
// widget has the kind of its toolkit base. Widget: a class of none of these.
enum class WidgetKind {
    Frame,
    ToolsOptionsFrame,
    ZELImmTypeChooseFrame,
    Label,
    PushButton,
    CheckButton,
    RadioButton,
    Lock,
    Editor,
    ZELVidCtlLineEditor,
    Spinner,
    Combo,
    SelectorList,
    Window,
    Dialog,
    Notify,
    Widget,
};

// The kind's one name, as scripts and the browser read it: the toolkit class's name without its "ZELDlg"
// prefix ("CheckButton"), the full class name of a class without it ("ZELImmTypeChooseFrame").
ZEL_EXPORT const char* KindName(WidgetKind kind);
// The widget's kind; a null widget is a Widget.
ZEL_EXPORT WidgetKind KindOfWidget(const ZELDialog* widget);
// Whether a widget of the kind is a frame (ZELDlgFrame or a class derived from it), which holds widgets.
ZEL_EXPORT bool IsFrame(WidgetKind kind);

struct SpinnerRange {
    float minimum = 0;
    float maximum = 0;
    int steps = 0;
};

struct WidgetView {
    ZELDialog* widget = nullptr;
    WidgetKind kind = WidgetKind::Widget;
    std::string className; // KindOf: the class's own name, a page class's too
    std::string name;
    std::string title;
    unsigned long style = 0;
    bool sensitive = true;
    bool visible = true;
    std::optional<ZELDlgGridConstraints> grid;
    int visibleWidth = 0;
    int visibleHeight = 0;
    std::string shortHelp; // what a styled control's view says of the widget, empty without one
    // Whether each column of its grid, as far as its children reach, grows with the widget.
    std::vector<bool> resizableColumns;

    // By kind; the fields of other kinds keep their defaults.
    unsigned long state = 0; // a check or radio button's ZELDlgChecked or ZELDlgUnchecked
    bool checked = false;    // a check or radio button checked, a lock locked
    std::string text;        // an editor's or a box's text, in UTF-8
    float value = 0;         // a spinner's value, as its format shows it and that format
    std::string formatted;
    std::string format;
    std::optional<SpinnerRange> range;
    std::vector<std::string> lines; // a combo's or a selector list's lines and the selected ones' indices
    std::vector<int> selection;
    std::string chosenType; // a type chooser's, empty while it has none

    std::vector<WidgetView> children; // in creation order; empty when read without them
};

// What the widget shows; with its children's records below it when tree is set.
ZEL_EXPORT WidgetView ViewOf(const ZELDialog& widget, bool tree = true);
// The records' order in the renders: by grid row, then column; those without a place last, in creation
// order.
ZEL_EXPORT std::vector<const WidgetView*> InGridOrder(const std::vector<WidgetView>& views);

} // namespace zelbench
