#include "PageBindings.h"

#include "WidgetBindings.h"

#include "ZELDlgCheckButton.h"
#include "ZELDlgCombo.h"
#include "ZELDlgEditor.h"
#include "ZELDlgFrame.h"
#include "ZELDlgLabel.h"
#include "ZELDlgPushButton.h"
#include "ZELDlgRadioButton.h"
#include "ZELDlgSpinner.h"
#include "ZELDlgToolsOptionsFrame.h"
#include "ZELVidCtlLineEditor.h"
#include "zelbench/Script.h"
#include "zelbench/WidgetIdentity.h"
#include "zelbench/WidgetView.h"

#include <cstdint>
#include <memory>

namespace zelhost {

void PageHandlers::Set(ZELDialog* widget, ZELNotification* notification, std::string handler) {
    // The serial tells a widget from an earlier one at the same address, so a new widget never
    // inherits the handler of a destroyed one.
    const unsigned long serial = zelbench::WidgetSerial(widget);
    for (Handler& known : handlers_)
        if (known.widget == widget && known.serial == serial) {
            // Replacing the name is enough, since the callback registered earlier looks it up by
            // index; a second callback would run the handler twice per change.
            known.name = std::move(handler);
            return;
        }
    // The callback's data is the position the new entry is about to take, not a pointer to it: the
    // vector may move its entries as it grows, but entries are never removed or reordered, so the
    // index stays right.
    const auto index = reinterpret_cast<ZELCommandClientData>(static_cast<std::uintptr_t>(handlers_.size()));
    handlers_.push_back({widget, serial, std::move(handler)});
    AddAnalyseNotificationCB(widget, notification, (ZELCommandMethod)&PageHandlers::OnNotification, index);
}

void PageHandlers::OnNotification(ZELCommand*, ZELNotification*, ZELCommandClientData data) {
    // A copy, because the script about to run may call OnChange itself, which can replace this
    // name or make the vector reallocate.
    const std::string handler =
        handlers_[static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(data))].name;
    const zelbench::ScriptOutcome outcome =
        zelbench::RunScript(state_.world, handler + "()", "the page handler " + handler);
    // The error is stored rather than thrown, so it does not pass through the notification
    // dispatch that called this method.
    if (!outcome.ok) state_.pageErrors.push_back(outcome.error);
}

void RaisePageErrors(const zelscript::Call& call) {
    std::vector<std::string>& errors = StateOf(call).pageErrors;
    if (errors.empty()) return;
    // Error does not return, so the text is copied and the list emptied beforehand; otherwise the
    // next action would report the same failure again.
    const std::string first = errors.front();
    errors.clear();
    call.Error("a page handler failed: " + first);
}

namespace pages {

namespace {

using zelbench::WidgetKind;

ZELDialog* Self(const Call& call) {
    return widgets::LiveWidget(call, widgets::SelfHandle(call));
}

// Whether the widget belongs to a page that host.createPage made in this world.
bool InPage(const BindingState& state, const ZELDialog* widget) {
    // Climbs to the topmost dialog parent, because only the page itself, not the widgets inside
    // it, has the handlers as its father.
    while (widget->GetDialogParent())
        widget = widget->GetDialogParent();
    // The first test matters before any page exists: a window without a father would otherwise
    // equal the null handler pointer and count as a page.
    return state.pageHandlers && widget->GetFather() == state.pageHandlers.get();
}

ZELDialog* PageWidget(const Call& call) {
    ZELDialog* widget = Self(call);
    if (!InPage(StateOf(call), widget))
        call.Error(zelbench::Describe(widget) + " is not on the page that host.createPage made");
    return widget;
}

// A script names a global function by an identifier of its own.
bool IsIdentifier(const std::string& name) {
    // "onSize2" and "$f" pass; "2nd", "a.b" and "f()" do not. OnNotification appends "()" to the
    // name and runs the result as script, so nothing but a plain name may get through.
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
              c == '$'))
            return false;
    return true;
}

// Gives every widget class the same function signature, so that the kind table can hold plain
// function pointers. A new kind needs only a row there.
template <class Kind> ZELDialog* Make(ZELDialog* parent, const ZELString& name) {
    return new Kind(parent, name, 0);
}

ZELDialog* MakeSection(ZELDialog* parent, const ZELString& name) {
    return new ZELDlgToolsOptionsFrame(parent, name, "", 0);
}

struct PageKind {
    WidgetKind kind;
    ZELDialog* (*make)(ZELDialog* parent, const ZELString& name);
};

// What a page may hold, by the kind that scripts read (widget.kind).
constexpr PageKind kKinds[] = {
    {WidgetKind::Frame, Make<ZELDlgFrame>},
    {WidgetKind::ToolsOptionsFrame, MakeSection},
    {WidgetKind::Label, Make<ZELDlgLabel>},
    {WidgetKind::CheckButton, Make<ZELDlgCheckButton>},
    {WidgetKind::RadioButton, Make<ZELDlgRadioButton>},
    {WidgetKind::PushButton, Make<ZELDlgPushButton>},
    {WidgetKind::Editor, Make<ZELDlgEditor>},
};

std::string KindNames() {
    std::string names;
    for (const PageKind& kind : kKinds)
        names += (names.empty() ? "" : ", ") + std::string(zelbench::KindName(kind.kind));
    return names;
}

// The notification by which the widget tells a person's change; null for a widget that tells none. The
// kind was read from the widget's class, which the casts follow.
ZELNotification* ChangeNotification(ZELDialog* widget) {
    switch (zelbench::KindOfWidget(widget)) {
    case WidgetKind::CheckButton:
        return static_cast<ZELDlgCheckButton*>(widget)->GetChkBtnModifyNotification();
    case WidgetKind::RadioButton:
        return static_cast<ZELDlgRadioButton*>(widget)->GetRadBtnModifyNotification();
    case WidgetKind::PushButton:
        return static_cast<ZELDlgPushButton*>(widget)->GetPushBActivateNotification();
    case WidgetKind::ZELVidCtlLineEditor:
        return static_cast<ZELVidCtlLineEditor*>(widget)->GetEditingFinishedNotification();
    case WidgetKind::Editor:
        return static_cast<ZELDlgEditor*>(widget)->GetEditModifyNotification();
    case WidgetKind::Combo:
        return static_cast<ZELDlgCombo*>(widget)->GetComboSelectNotification();
    case WidgetKind::Spinner:
        return static_cast<ZELDlgSpinner*>(widget)->GetSpinnerModifyNotification();
    case WidgetKind::Frame:
    case WidgetKind::ToolsOptionsFrame:
    case WidgetKind::ZELImmTypeChooseFrame:
    case WidgetKind::Label:
    case WidgetKind::Lock:
    case WidgetKind::SelectorList:
    case WidgetKind::Window:
    case WidgetKind::Dialog:
    case WidgetKind::Notify:
    case WidgetKind::Widget:
        return nullptr;
    }
    return nullptr;
}

} // namespace

// --- host

Value CreatePage(Call& call) {
    const std::string name = call.Text(0, "the page name");
    const std::string title = call.Arg(1).type == Value::Type::Undefined ? "" : call.Text(1, "the title");
    BindingState& state = StateOf(call);
    if (!state.pageHandlers) state.pageHandlers = std::make_unique<PageHandlers>(state);
    // Made without a dialog parent, which is where InPage's climb ends.
    auto* page = new ZELDlgFrame(nullptr, name, 0);
    if (!title.empty()) page->SetTitle(ZELUnicodeString(title));
    page->SetFather(state.pageHandlers.get());
    // Only the latest page is remembered here, but earlier ones share the same father and can
    // still be added to.
    state.page = page;
    state.pageSerial = zelbench::WidgetSerial(page);
    return widgets::WidgetValue(state, page);
}

Value OptionsDialog(Call& call) {
    return Value::Of(StateOf(call).optionsDialog);
}

// --- widgets of the page

Value Add(Call& call) {
    ZELDialog* parent = PageWidget(call);
    const std::string kindName = call.Text(0, "the kind");
    const std::string name = call.Text(1, "the widget name");
    if (!zelbench::IsFrame(zelbench::KindOfWidget(parent)))
        call.Error("widgets are added to frames; " + zelbench::Describe(parent) + " is none");
    // A section holds its widgets in its inner frame, as the library's sections do.
    if (zelbench::KindOfWidget(parent) == WidgetKind::ToolsOptionsFrame) {
        parent = static_cast<ZELDlgToolsOptionsFrame*>(parent)->GetOptionsFrame();
        if (!parent) call.Error("the section has no inner frame to hold widgets");
    }
    const PageKind* kind = nullptr;
    for (const PageKind& known : kKinds)
        if (kindName == zelbench::KindName(known.kind)) kind = &known;
    if (!kind) call.Error("no kind \"" + kindName + "\" (a page holds: " + KindNames() + ")");
    // The arguments are all read before the widget is made, so that a wrong one makes nothing.
    const bool titled = call.Arg(2).type != Value::Type::Undefined;
    const std::string title = titled ? call.Text(2, "the title") : std::string();
    const bool placed = call.Arg(3).type != Value::Type::Undefined;
    const int row = placed ? call.Int32(3, "the row") : 0;
    const int column = placed ? call.Int32(4, "the column") : 0;
    ZELDialog* widget = kind->make(parent, name);
    if (titled) widget->SetTitle(ZELUnicodeString(title));
    if (placed) widget->SetGridConstraints(row, column, 1, 1, 0);
    return widgets::WidgetValue(StateOf(call), widget);
}

Value SetTitle(Call& call) {
    const std::string title = call.Text(0, "the title");
    PageWidget(call)->SetTitle(ZELUnicodeString(title));
    return {};
}

Value OnChange(Call& call) {
    const std::string handler = call.Text(0, "the handler's name");
    if (!IsIdentifier(handler))
        call.TypeError("the handler is named by the identifier of a global function, not \"" + handler +
                       "\"");
    ZELDialog* widget = PageWidget(call);
    ZELNotification* notification = ChangeNotification(widget);
    if (!notification)
        call.Error(zelbench::Describe(widget) + " tells no change that a handler could follow");
    // pageHandlers cannot be null here, since PageWidget has already refused any widget outside a
    // page. Whether the function exists is not checked now; a missing one shows as an error when
    // the widget first changes.
    StateOf(call).pageHandlers->Set(widget, notification, handler);
    return {};
}

} // namespace pages

} // namespace zelhost
