/*
 * Acts on toolkit widgets the way a person at the page would. An action first checks that the
 * widget is live, shown and sensitive, then that its kind fits, and then either calls a toolkit
 * setter that notifies or sends the notification itself. A refusal throws ActionError, which
 * carries one wording for scripts and one for the person. Notifications run page code that may
 * destroy the widget, so steps that follow one compare serials first. The remaining functions find
 * widgets by name, build an options page and pass on the toolkit's boxes, frame flag and resource
 * directories.
 */
#include "zelbench/Dialog.h"

#include "ZELDlgCheckButton.h"
#include "ZELDlgCombo.h"
#include "ZELDlgDialog.h"
#include "ZELDlgEditor.h"
#include "ZELDlgLock.h"
#include "ZELDlgPushButton.h"
#include "ZELDlgRadioButton.h"
#include "ZELDlgSelectorList.h"
#include "ZELDlgSpinner.h"
#include "ZELIUserSettings.h"
#include "ZELImmTypeChooseFrame.h"
#include "ZELVidCtlLineEditor.h"
#include "dialog/DialogToolkit.h"
#include "dialog/TextResources.h"
#include "zelbench/Diagnostics.h"
#include "zelbench/Metadata.h"
#include "zelbench/Settings.h"
#include "zelbench/WidgetIdentity.h"
#include "zelbench/WidgetView.h"

#include "PageWords.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace zelbench {
namespace {

standin::dialog::DialogToolkit& Toolkit() {
    return standin::dialog::TheDialogToolkit();
}

// why: as a script reads it; said: the same as the person reads it on the page, after the widget's shown
// name.
[[noreturn]] void Refuse(const char* action, const ZELDialog* widget, const std::string& why,
                         const std::string& said) {
    // Describe reads the widget's name, so the widget must not be null. A script gets, for
    // instance, click on CheckButton "Wrap": it is hidden, while the person gets the shown name
    // followed by "it is not shown."
    throw ActionError(std::string(action) + " on " + Describe(widget) + ": " + why,
                      ShownName(widget) + ": " + said + ".");
}

// The setting whose administrator lock makes the widget insensitive, "the key "K" of "R""; empty when no
// lock is the reason.
std::string LockedKey(const ZELDialog* widget) {
    const ZELDlgLock* lock = LockOf(widget);
    // A lock that covers the widget but stands open does not explain why it is insensitive, so it
    // counts as no reason.
    if (!lock || !lock->IsLocked()) return "";
    const ZELSettingInfo& info = lock->GetSettingInfo();
    return "the key \"" + std::string(info.key.Str()) + "\" of \"" + info.repository.Str() + "\"";
}

// A person reaches only a live widget that is shown and sensitive, inside shown and sensitive parents up
// to its window. A person sees the widget itself greyed out or missing, whichever holder is the cause.
void RequireOperable(const char* action, const ZELDialog* widget) {
    // Thrown directly rather than through Refuse, which would read the name of a widget that is
    // null or gone. A serial of zero means that the toolkit has no such live widget.
    if (!widget || !Toolkit().SerialOf(widget))
        throw ActionError(std::string(action) + ": no such widget (null or destroyed)",
                          "That control is no longer on the page.");
    // Goes from the widget outwards and stops after its window, so the window's own parent does
    // not matter. The innermost obstacle is the one reported, and at each level hidden is reported
    // before insensitive.
    for (const ZELDialog* holder = widget; holder;
         holder = holder->IsWindow() ? nullptr : holder->GetDialogParent()) {
        const std::string who = holder == widget ? "it" : Describe(holder);
        if (holder->GetVisibility() != ZELDlgShow)
            Refuse(action, widget, who + " is hidden", "it is not shown");
        if (holder->GetSensitivity() != ZELDlgSensitive) {
            // Looked up for the holder rather than the widget: when a lock greys out a whole
            // frame, a button inside it is refused with the frame's lock as the reason.
            const std::string key = LockedKey(holder);
            if (key.empty()) Refuse(action, widget, who + " is insensitive", "it is greyed out");
            Refuse(action, widget, who + " is insensitive: an administrator locked " + key,
                   "your administrator locked it (" + key + ")");
        }
    }
}

// Refuses the value for the spinner, why and said following the value.
[[noreturn]] void RefuseValue(const ZELDialog* spinner, double value, const std::string& why,
                              const std::string& said) {
    Refuse("spin", spinner, NumberText(value) + " " + why, NumberText(value) + " " + said);
}

// Refuses a value outside the spinner's range.
void RequireInRange(const ZELDlgSpinner* spinner, double value) {
    // Both bounds belong to the range: with 0 to 10, the values 0 and 10 pass and 10.5 is refused.
    // A spinner without a range takes any value here.
    if (!spinner->HasRange() || (value >= spinner->GetMinimum() && value <= spinner->GetMaximum())) return;
    const std::string range = "is outside its range " + NumberText(spinner->GetMinimum()) + " to " +
                              NumberText(spinner->GetMaximum());
    if (value < spinner->GetMinimum())
        RefuseValue(spinner, value, range, "is less than " + NumberText(spinner->GetMinimum()));
    RefuseValue(spinner, value, range, "is more than " + NumberText(spinner->GetMaximum()));
}

// Refuses a value finer than the spinner's format shows, which the page would show as another value than
// the one it keeps.
void RequireShowable(const ZELDlgSpinner* spinner, double value) {
    const std::optional<int> decimals = ShownDecimals(spinner->GetFormat().Str());
    // A format from which no number of decimals can be told restricts nothing.
    if (!decimals) return;
    const double scaled = value * std::pow(10.0, *decimals);
    // The value is showable when shifting it by the shown decimals gives a whole number. With two
    // decimals 1.25 becomes 125 and passes, while 1.255 becomes about 125.5 and is refused. The
    // tolerance grows with the size of the number, because binary rounding turns 0.29 into
    // slightly less than 29.
    if (std::abs(scaled - std::round(scaled)) <= 1e-9 * std::max(1.0, std::abs(scaled))) return;
    if (*decimals == 0)
        RefuseValue(spinner, value, "is not a whole number, which its format shows", "is not a whole number");
    RefuseValue(spinner, value, "has more decimals than its format shows (" + std::to_string(*decimals) + ")",
                "has more than " + std::to_string(*decimals) + " decimals");
}

// Searches depth first, testing root before its children, and answers the first lock associated
// with the widget. Root must not be null; the cast relies on the kind having been checked just
// before.
const ZELDlgLock* LockIn(const ZELDialog* root, const ZELDialog* widget) {
    if (KindOfWidget(root) == WidgetKind::Lock)
        if (auto* lock = static_cast<const ZELDlgLock*>(root); lock->IsAssociatedDialog(widget)) return lock;
    for (int i = 0; i < root->GetChildCount(); ++i)
        if (const ZELDlgLock* found = LockIn(root->GetChild(i), widget)) return found;
    return nullptr;
}

// "a" or "an", as the kind's name is said.
const char* Article(const char* noun) {
    // Looks at lower-case vowels, which suits the expected names passed in: "editor" gets "an",
    // "spinner" gets "a".
    return std::string_view("aeiou").find(noun[0]) == std::string_view::npos ? "a" : "an";
}

// The widget as the toolkit class that its kind is, or derives from; refused unless its kind is one of
// kinds.
template <typename Class>
Class* Require(const char* action, ZELDialog* widget, const char* expected,
               std::initializer_list<WidgetKind> kinds) {
    // Comes before the kind is read, since that needs a live widget. It also means that a hidden
    // widget of the wrong kind is refused as hidden.
    RequireOperable(action, widget);
    if (std::ranges::find(kinds, KindOfWidget(widget)) == kinds.end()) {
        const std::string only = std::string("only ") + Article(expected) + " " + expected + " can do this";
        Refuse(action, widget, only, only);
    }
    // The cast is unchecked, so every kind that a caller lists must stand for Class or a class
    // derived from it. Adding a kind to one of the lists below without that would make the pointer
    // invalid.
    return static_cast<Class*>(widget);
}

constexpr std::initializer_list<WidgetKind> kToggles = {WidgetKind::CheckButton, WidgetKind::RadioButton};
constexpr std::initializer_list<WidgetKind> kEditors = {WidgetKind::Editor, WidgetKind::ZELVidCtlLineEditor};
constexpr std::initializer_list<WidgetKind> kLineLists = {WidgetKind::Combo, WidgetKind::SelectorList};
// Dialogs and notify boxes can be closed like plain windows, as CloseWindow treats the three alike
// through ZELDlgWindow.
constexpr std::initializer_list<WidgetKind> kWindows = {WidgetKind::Window, WidgetKind::Dialog,
                                                        WidgetKind::Notify};

// Searches each child's whole subtree before the next sibling, so of several widgets with the same
// name the first in that order wins. Root's own name is not compared.
ZELDialog* FindBelow(ZELDialog* root, std::string_view name) {
    for (int i = 0; i < root->GetChildCount(); ++i) {
        ZELDialog* child = root->GetChild(i);
        if (child->GetName().Str() == name) return child;
        if (ZELDialog* found = FindBelow(child, name)) return found;
    }
    return nullptr;
}

// A selection made by code never notifies; the person's does.
void SelectAsPerson(ZELDlgLineList* lines, const std::vector<int>& indices) {
    // A selector list takes the whole set of indices, while the other line lists take one. For
    // those, indices must not be empty, which SelectExactly ensures through its check on the
    // count.
    if (KindOfWidget(lines) == WidgetKind::SelectorList)
        static_cast<ZELDlgSelectorList*>(lines)->SetSelect(indices.data(), static_cast<int>(indices.size()),
                                                           0);
    else
        lines->SetSelect(indices.front(), 0);
    // Sent after the selection is made, so that a handler reading the list finds the new lines.
    // The handler may destroy the list, so lines must not be used after this.
    lines->SendNotification(lines->SelectNotification());
}

void SelectExactly(const char* action, ZELDialog* widget, const std::vector<int>& indices) {
    auto* lines = Require<ZELDlgLineList>(action, widget, "combo or selector list", kLineLists);
    // Every index is checked before anything is selected, so a refused call leaves the earlier
    // selection as it was.
    for (int index : indices)
        if (index < 0 || index >= lines->GetLineCount())
            Refuse(action, widget, "it has no line " + std::to_string(index),
                   "it has no line " + std::to_string(index));
    // An empty set is accepted for a selector list but refused for a combo, whose single index is
    // read without a further check.
    if (KindOfWidget(lines) != WidgetKind::SelectorList && indices.size() != 1)
        Refuse(action, widget, "a combo selects exactly one line", "exactly one line is chosen in it");
    SelectAsPerson(lines, indices);
}

// Refuses a lock's change that failed. A user session may not change locks; in an administrator session
// the administrator store failed, and reported why since the diagnostics numbered reportedBefore.
[[noreturn]] void RefuseLock(const ZELDialog* lock, std::size_t reportedBefore) {
    if (!AdminMode())
        Refuse("click", lock, "the lock was refused (locks change only in an administrator session)",
               "only your administrator changes it, in an administrator session");
    const std::vector<Diagnostic>& reported = Diagnostics();
    // Quotes a diagnostic only if one was added during this toggle: with 3 before and 4 now, the
    // fourth gives the reason; with 3 still, an older one is not mistaken for it.
    const std::string why = reported.size() > reportedBefore ? ": " + reported.back().Text() : "";
    Refuse("click", lock, "the lock was left as it was" + why, "it was left as it was" + why);
}

} // namespace

ActionError::ActionError(const std::string& what, std::string said)
    : std::runtime_error(what), said_(std::move(said)) {}

// An error made without a wording for the person falls back to the script's wording.
std::string ActionError::Said() const {
    return said_.empty() ? what() : said_;
}

const ZELDlgLock* LockOf(const ZELDialog* widget) {
    if (!widget || !Toolkit().SerialOf(widget)) return nullptr;
    const ZELDialog* window = widget;
    // A lock need not be an ancestor of what it covers, so the search starts from the top of the
    // tree. A widget outside any window is searched from its outermost parent.
    while (!window->IsWindow() && window->GetDialogParent())
        window = window->GetDialogParent();
    return LockIn(window, widget);
}

void Click(ZELDialog* widget) {
    RequireOperable("click", widget);
    switch (KindOfWidget(widget)) {
    case WidgetKind::Lock: {
        // Counted before the toggle, so that RefuseLock can tell the diagnostics of this attempt
        // from earlier ones.
        const std::size_t reported = Diagnostics().size();
        if (ZEL_FAILED(static_cast<ZELDlgLock*>(widget)->ToggleLock())) RefuseLock(widget, reported);
        return;
    }
    case WidgetKind::RadioButton:
        // A click checks a radio button and does not toggle it. The 1 asks the toolkit to notify,
        // as it does in the other setters called here.
        static_cast<ZELDlgRadioButton*>(widget)->SetState(ZELDlgChecked, 1);
        return;
    case WidgetKind::CheckButton: {
        auto* check = static_cast<ZELDlgCheckButton*>(widget);
        check->SetState(check->GetState() == ZELDlgChecked ? ZELDlgUnchecked : ZELDlgChecked, 1);
        return;
    }
    case WidgetKind::PushButton: {
        auto* button = static_cast<ZELDlgPushButton*>(widget);
        // A push button has no state to change here, so the click consists of its notification
        // alone.
        button->SendNotification(button->GetPushBActivateNotification());
        return;
    }
    default:
        Refuse("click", widget, "it cannot be clicked", "it cannot be clicked");
    }
}

void SetChecked(ZELDialog* widget, bool checked) {
    auto* button = Require<ZELDlgToggleButton>("setChecked", widget, "check or radio button", kToggles);
    const unsigned long state = checked ? ZELDlgChecked : ZELDlgUnchecked;
    // Setting the state that the button already has notifies nobody. It also lets a script uncheck
    // a radio button that is unchecked already, which the refusal below would otherwise catch.
    if (button->GetState() == state) return;
    if (!checked && KindOfWidget(button) == WidgetKind::RadioButton)
        Refuse("setChecked", widget, "a radio button is unchecked by checking another one",
               "it is unchecked by choosing another one");
    button->SetState(state, 1);
}

// Replaces the whole text and notifies, but does not finish the editing; Enter does both for a
// line editor.
void Type(ZELDialog* widget, std::string_view text) {
    Require<ZELDlgEditor>("type", widget, "editor", kEditors)->SetText(ZELUnicodeString(text), 1);
}

void Enter(ZELDialog* widget, std::string_view text) {
    // Taken before typing, to recognise the same widget afterwards: another widget may by then
    // live at the same address, and the pointer alone would not show that.
    const unsigned long serial = Toolkit().SerialOf(widget);
    Type(widget, text);
    // The typing's notification may have destroyed the editor.
    if (Toolkit().IsAlive(widget, serial) && KindOfWidget(widget) == WidgetKind::ZELVidCtlLineEditor)
        FinishEditing(widget);
}

void FinishEditing(ZELDialog* lineEditor) {
    auto* editor = Require<ZELVidCtlLineEditor>("finishEditing", lineEditor, "line editor",
                                                {WidgetKind::ZELVidCtlLineEditor});
    // FinishEditing checks the widget again, so after Enter has typed the text it can still be
    // refused if the typing's handler hid or greyed out the editor.
    editor->SendNotification(editor->GetEditingFinishedNotification());
}

void Spin(ZELDialog* widget, double value) {
    auto* spinner = Require<ZELDlgSpinner>("spin", widget, "spinner", {WidgetKind::Spinner});
    // Checked on the double as given, before it is narrowed to the float that the spinner keeps.
    RequireInRange(spinner, value);
    spinner->SetCurrentValue(static_cast<float>(value), 1);
}

void SpinAsTyped(ZELDialog* widget, double value) {
    // Stricter than Spin, which also accepts values finer than the format shows. This check comes
    // first, so a value that is both too fine and out of range is refused for its decimals.
    RequireShowable(Require<ZELDlgSpinner>("spin", widget, "spinner", {WidgetKind::Spinner}), value);
    Spin(widget, value);
}

void Select(ZELDialog* widget, int index) {
    SelectExactly("select", widget, {index});
}

void Select(ZELDialog* widget, const std::vector<int>& indices) {
    SelectExactly("select", widget, indices);
}

void Activate(ZELDialog* widget, int index) {
    auto* list = Require<ZELDlgSelectorList>("activate", widget, "selector list", {WidgetKind::SelectorList});
    if (index < 0 || index >= list->GetLineCount())
        Refuse("activate", widget, "it has no line " + std::to_string(index),
               "it has no line " + std::to_string(index));
    // The double-click's first click selects the line, as a single click would.
    const unsigned long serial = Toolkit().SerialOf(list);
    if (!(list->GetSelectCount() == 1 && list->IsSelect(index))) SelectAsPerson(list, {index});
    // The selection's handler may have destroyed the list, in which case there is nothing left to
    // activate.
    if (Toolkit().IsAlive(list, serial)) list->SendNotification(list->GetListActivateNotification());
}

void PressOK(ZELDialog* dialog) {
    auto* window = Require<ZELDlgDialog>("pressOK", dialog, "dialog window", {WidgetKind::Dialog});
    // Nothing here hides or destroys the dialog; what OK does is left to the handlers of the
    // notification. The same holds for Apply and Close below.
    window->SendNotification(window->GetDiaOKNotification());
}

void PressApply(ZELDialog* dialog) {
    auto* window = Require<ZELDlgDialog>("pressApply", dialog, "dialog window", {WidgetKind::Dialog});
    window->SendNotification(window->GetDiaApplyNotification());
}

void PressClose(ZELDialog* dialog) {
    auto* window = Require<ZELDlgDialog>("pressClose", dialog, "dialog window", {WidgetKind::Dialog});
    window->SendNotification(window->GetDiaCloseNotification());
}

void CloseWindow(ZELDialog* window) {
    auto* closing = Require<ZELDlgWindow>("closeWindow", window, "window", kWindows);
    closing->SendNotification(closing->GetWindCloseNotification());
}

void ChooseType(ZELDialog* chooser, std::string_view typeName) {
    auto* frame = Require<ZELImmTypeChooseFrame>("chooseType", chooser, "type chooser",
                                                 {WidgetKind::ZELImmTypeChooseFrame});
    // The chooser itself decides whether the type exists. The metadata is read after a failure, to
    // list what could have been chosen, such as "A, B", or "none".
    if (ZEL_FAILED(frame->ChooseType(ZELString(typeName)))) {
        std::string offered;
        for (const ObjectType& type : Metadata().types)
            offered += (offered.empty() ? "" : ", ") + type.name;
        const std::string listed = offered.empty() ? std::string("none") : offered;
        Refuse("chooseType", chooser,
               "the metadata offers no type \"" + std::string(typeName) + "\" (it offers " + listed + ")",
               "there is no type \"" + std::string(typeName) + "\" (the types are " + listed + ")");
    }
}

std::string ChosenType(const ZELDialog* chooser) {
    // Empty both for a null chooser and for one without a type, so callers cannot tell the two
    // apart. The children are left out because the answer is in the chooser's own record.
    return chooser ? ViewOf(*chooser, false).chosenType : std::string();
}

ZELDialog* Find(ZELDialog* root, std::string_view name) {
    // With a root, only what lies below it can match, not the root itself. Without one, each
    // top-level window is compared by its own name before its contents are searched.
    if (root) return FindBelow(root, name);
    for (ZELDialog* window : TopLevelWindows()) {
        if (window->GetName().Str() == name) return window;
        if (ZELDialog* found = FindBelow(window, name)) return found;
    }
    return nullptr;
}

std::vector<ZELDialog*> TopLevelWindows() {
    return Toolkit().TopLevel();
}

ZELDialog* FindTopLevel(std::string_view name) {
    for (ZELDialog* window : Toolkit().TopLevel())
        if (window->GetName().Str() == name) return window;
    return nullptr;
}

ZELDlgFrame* NewOptionsFrame() {
    // The frame has no parent, so whoever asks for it must see to its destruction, as
    // BuildOptionsPage does when the page stays empty.
    return new ZELDlgFrame(nullptr, "Options", 0);
}

OptionsPage BuildOptionsPage(ZELIUserSettings& editor) {
    ZELDlgFrame* frame = NewOptionsFrame();
    // Read before the editor runs, because its code may destroy the frame; the pointer must not be
    // touched until the serial has been compared.
    const unsigned long frameSerial = WidgetSerial(frame);
    editor.BuildEditor(frame);
    if (!Alive(frame, frameSerial)) return {};
    // An editor that adds no widget has no page: the frame is deleted here and the caller gets an
    // empty result, the same as when the frame was destroyed.
    if (frame->GetChildCount() == 0) {
        delete frame;
        return {};
    }
    // The last child is taken as the page. Both serials go with the pointers, so that the caller
    // can later check whether frame and page still exist.
    ZELDialog* page = frame->GetChild(frame->GetChildCount() - 1);
    return {frame, frameSerial, page, WidgetSerial(page)};
}

const std::vector<Box>& Boxes() {
    return Toolkit().boxes;
}

std::vector<Box> TakeBoxes() {
    // Hands over the boxes and leaves the list empty, so a later call gets those added since.
    // Boxes only looks at them.
    return std::exchange(Toolkit().boxes, {});
}

void SetBoxHandler(BoxHandler handler) {
    Toolkit().boxHandler = std::move(handler);
}

void SetApplicationFrameAvailable(bool available) {
    Toolkit().frameAvailable = available;
}

bool ApplicationFrameAvailable() {
    return Toolkit().frameAvailable;
}

void ResetDialog() {
    Toolkit().Reset();
    standin::dialog::TheTextResources().Reset();
}

void SetResourceDir(const std::string& directory) {
    standin::dialog::TheTextResources().SetDirectoryOverride(directory);
}

void SetShippedResourceDir(const std::string& directory) {
    standin::dialog::TheTextResources().SetShippedDirectory(directory);
}

std::string ResourceDir() {
    return standin::dialog::TheTextResources().Directory();
}

} // namespace zelbench
