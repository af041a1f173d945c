#include "zelbench/WidgetView.h"

#include "ZELDlgCheckButton.h"
#include "ZELDlgCombo.h"
#include "ZELDlgDialog.h"
#include "ZELDlgEditor.h"
#include "ZELDlgLabel.h"
#include "ZELDlgLock.h"
#include "ZELDlgNotify.h"
#include "ZELDlgPushButton.h"
#include "ZELDlgRadioButton.h"
#include "ZELDlgSelectorList.h"
#include "ZELDlgSpinner.h"
#include "ZELDlgToolsOptionsFrame.h"
#include "ZELImmTypeChooseFrame.h"
#include "ZELVidCtlLineEditor.h"
#include "zelbench/Dialog.h"
#include "zelbench/Styled.h"

#include <algorithm>
#include <tuple>

namespace zelbench {
namespace {

void ReadToggle(const ZELDlgToggleButton& toggle, WidgetView& view) {
    view.state = toggle.GetState();
    view.checked = view.state == ZELDlgChecked;
}

void ReadLines(const ZELDlgLineList& list, WidgetView& view) {
    for (int i = 0; i < list.GetLineCount(); ++i) {
        ZELUnicodeString line;
        list.GetLine(line, i);
        view.lines.push_back(line.ConvertToUTF8());
        if (list.IsSelect(i)) view.selection.push_back(i);
    }
}

void ReadSpinner(const ZELDlgSpinner& spinner, WidgetView& view) {
    view.value = spinner.GetCurrentValue();
    view.formatted = spinner.GetFormattedValue().Str();
    view.format = spinner.GetFormat().Str();
    if (spinner.HasRange())
        view.range = SpinnerRange{spinner.GetMinimum(), spinner.GetMaximum(), spinner.GetSteps()};
}

// The state of the widget's own kind; the kind was read from the widget's class, which the casts follow.
void ReadState(const ZELDialog& widget, WidgetView& view) {
    switch (view.kind) {
    case WidgetKind::Lock:
        view.checked = static_cast<const ZELDlgLock&>(widget).IsLocked() != 0;
        break;
    case WidgetKind::CheckButton:
    case WidgetKind::RadioButton:
        ReadToggle(static_cast<const ZELDlgToggleButton&>(widget), view);
        break;
    case WidgetKind::Editor:
    case WidgetKind::ZELVidCtlLineEditor:
        view.text = static_cast<const ZELDlgEditor&>(widget).GetText().ConvertToUTF8();
        break;
    case WidgetKind::Notify:
        view.text = static_cast<const ZELDlgNotify&>(widget).GetText().ConvertToUTF8();
        break;
    case WidgetKind::Spinner:
        ReadSpinner(static_cast<const ZELDlgSpinner&>(widget), view);
        break;
    case WidgetKind::Combo:
    case WidgetKind::SelectorList:
        ReadLines(static_cast<const ZELDlgLineList&>(widget), view);
        break;
    case WidgetKind::ZELImmTypeChooseFrame:
        view.chosenType = static_cast<const ZELImmTypeChooseFrame&>(widget).GetTypeName().Str();
        break;
    case WidgetKind::Frame:
    case WidgetKind::ToolsOptionsFrame:
    case WidgetKind::Label:
    case WidgetKind::PushButton:
    case WidgetKind::Window:
    case WidgetKind::Dialog:
    case WidgetKind::Widget:
        break;
    }
}

std::vector<bool> ResizableColumns(const ZELDialog& widget) {
    int columns = 0;
    for (int i = 0; i < widget.GetChildCount(); ++i) {
        ZELDlgGridConstraints grid;
        if (widget.GetChild(i)->GetGridConstraints(grid))
            columns = std::max(columns, grid.column + grid.width);
    }
    std::vector<bool> resizable;
    for (int column = 0; column < columns; ++column)
        resizable.push_back(widget.IsGridColumnResizable(column) != 0);
    return resizable;
}

} // namespace

const char* KindName(WidgetKind kind) {
    switch (kind) {
    case WidgetKind::Frame:
        return "Frame";
    case WidgetKind::ToolsOptionsFrame:
        return "ToolsOptionsFrame";
    case WidgetKind::ZELImmTypeChooseFrame:
        return "ZELImmTypeChooseFrame";
    case WidgetKind::Label:
        return "Label";
    case WidgetKind::PushButton:
        return "PushButton";
    case WidgetKind::CheckButton:
        return "CheckButton";
    case WidgetKind::RadioButton:
        return "RadioButton";
    case WidgetKind::Lock:
        return "Lock";
    case WidgetKind::Editor:
        return "Editor";
    case WidgetKind::ZELVidCtlLineEditor:
        return "ZELVidCtlLineEditor";
    case WidgetKind::Spinner:
        return "Spinner";
    case WidgetKind::Combo:
        return "Combo";
    case WidgetKind::SelectorList:
        return "SelectorList";
    case WidgetKind::Window:
        return "Window";
    case WidgetKind::Dialog:
        return "Dialog";
    case WidgetKind::Notify:
        return "Notify";
    case WidgetKind::Widget:
        return "Widget";
    }
    return "Widget";
}

// The one place that asks the toolkit what a widget is. Derived classes before their bases.
WidgetKind KindOfWidget(const ZELDialog* widget) {
    if (!widget) return WidgetKind::Widget;
    if (dynamic_cast<const ZELDlgLock*>(widget)) return WidgetKind::Lock;
    if (dynamic_cast<const ZELDlgCheckButton*>(widget)) return WidgetKind::CheckButton;
    if (dynamic_cast<const ZELDlgRadioButton*>(widget)) return WidgetKind::RadioButton;
    if (dynamic_cast<const ZELVidCtlLineEditor*>(widget)) return WidgetKind::ZELVidCtlLineEditor;
    if (dynamic_cast<const ZELDlgEditor*>(widget)) return WidgetKind::Editor;
    if (dynamic_cast<const ZELDlgSpinner*>(widget)) return WidgetKind::Spinner;
    if (dynamic_cast<const ZELDlgCombo*>(widget)) return WidgetKind::Combo;
    if (dynamic_cast<const ZELDlgSelectorList*>(widget)) return WidgetKind::SelectorList;
    if (dynamic_cast<const ZELDlgLabel*>(widget)) return WidgetKind::Label;
    if (dynamic_cast<const ZELDlgPushButton*>(widget)) return WidgetKind::PushButton;
    if (dynamic_cast<const ZELDlgToolsOptionsFrame*>(widget)) return WidgetKind::ToolsOptionsFrame;
    if (dynamic_cast<const ZELImmTypeChooseFrame*>(widget)) return WidgetKind::ZELImmTypeChooseFrame;
    if (dynamic_cast<const ZELDlgFrame*>(widget)) return WidgetKind::Frame;
    if (dynamic_cast<const ZELDlgDialog*>(widget)) return WidgetKind::Dialog;
    if (dynamic_cast<const ZELDlgNotify*>(widget)) return WidgetKind::Notify;
    if (dynamic_cast<const ZELDlgWindow*>(widget)) return WidgetKind::Window;
    return WidgetKind::Widget;
}

bool IsFrame(WidgetKind kind) {
    switch (kind) {
    case WidgetKind::Frame:
    case WidgetKind::ToolsOptionsFrame:
    case WidgetKind::ZELImmTypeChooseFrame:
        return true;
    case WidgetKind::Label:
    case WidgetKind::PushButton:
    case WidgetKind::CheckButton:
    case WidgetKind::RadioButton:
    case WidgetKind::Lock:
    case WidgetKind::Editor:
    case WidgetKind::ZELVidCtlLineEditor:
    case WidgetKind::Spinner:
    case WidgetKind::Combo:
    case WidgetKind::SelectorList:
    case WidgetKind::Window:
    case WidgetKind::Dialog:
    case WidgetKind::Notify:
    case WidgetKind::Widget:
        return false;
    }
    return false;
}

WidgetView ViewOf(const ZELDialog& widget, bool tree) {
    WidgetView view;
    // Reading changes nothing; the record merely names the widget it shows.
    view.widget = const_cast<ZELDialog*>(&widget);
    view.kind = KindOfWidget(&widget);
    view.className = KindOf(&widget);
    view.name = widget.GetName().Str();
    view.title = widget.GetTitle().ConvertToUTF8();
    view.style = widget.GetStyle();
    view.sensitive = widget.GetSensitivity() == ZELDlgSensitive;
    view.visible = widget.GetVisibility() == ZELDlgShow;
    if (ZELDlgGridConstraints grid; widget.GetGridConstraints(grid)) view.grid = grid;
    view.visibleWidth = widget.GetVisibleTextWidth();
    view.visibleHeight = widget.GetVisibleTextHeight();
    view.shortHelp = ShortHelp(&widget);
    view.resizableColumns = ResizableColumns(widget);
    ReadState(widget, view);
    if (tree)
        for (int i = 0; i < widget.GetChildCount(); ++i)
            view.children.push_back(ViewOf(*widget.GetChild(i)));
    return view;
}

std::vector<const WidgetView*> InGridOrder(const std::vector<WidgetView>& views) {
    std::vector<const WidgetView*> ordered;
    for (const WidgetView& view : views)
        ordered.push_back(&view);
    auto key = [](const WidgetView* view) {
        const bool placed = view->grid.has_value();
        return std::tuple(!placed, placed ? view->grid->row : 0, placed ? view->grid->column : 0);
    };
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const WidgetView* a, const WidgetView* b) { return key(a) < key(b); });
    return ordered;
}

} // namespace zelbench
