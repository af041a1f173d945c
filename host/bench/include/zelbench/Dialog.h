#pragma once
// The dialog toolkit as tests, scripts and the interactive front end see it: a person's actions on
// widgets, the widget trees, the modal boxes shown, the application frame, renders and where the catalog
// and resource files are read (their bad lines are diagnostics, zelbench/Diagnostics.h).
#include "ZELDialog.h"
#include "ZELDlgFrame.h"
#include "zelrecords/Dialog.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class ZELDlgLock;
class ZELIUserSettings;

namespace zelbench {

struct WidgetView;

// A person's action that a person could not do: the widget (or one of its ancestors) is hidden or
// insensitive, or the action does not apply to its kind. Nothing was changed. what() names the action and
// the widget as a script does (spin on Spinner "WarningSpinner": ...); Said() says it in the words of the
// page that a person sees, as both of zelhost's dialogs show it ("Maximum number of elements opened
// without a warning: 99999 is more than 10000.").
class ZEL_EXPORT ActionError : public std::runtime_error {
public:
    explicit ActionError(const std::string& what, std::string said = {});
    // The page's words; what() when none were given.
    std::string Said() const;

private:
    std::string said_;
};

// A person's actions. Each acts only on a widget that is shown and sensitive inside shown and sensitive
// ancestors, changes it as the person would, then delivers its notification and the notifications posted
// meanwhile, all before returning.

// Check button: toggles. Radio button: becomes checked, the other radio buttons of its parent unchecked;
// only the clicked one notifies. Push button: activated. Lock: toggles its setting's lock (an
// administrator session only; otherwise ActionError and nothing changes; so too when the administrator
// store refuses the change, the ActionError then giving the store's reason).
ZEL_EXPORT void Click(ZELDialog* widget);
// Check or radio button: notifies only when the state changes.
ZEL_EXPORT void SetChecked(ZELDialog* widget, bool checked);
// Editor: replaces the text and notifies.
ZEL_EXPORT void Type(ZELDialog* widget, std::string_view text);
// Editor: what a person does at a front end, typing the text and confirming it (Enter, or leaving the
// field): Type, and for a line editor then FinishEditing.
ZEL_EXPORT void Enter(ZELDialog* widget, std::string_view text);
// Line editor (ZELVidCtlLineEditor): ends the edit as the person does with Enter or by leaving the field,
// whether or not the text changed; sends its editing-finished notification.
ZEL_EXPORT void FinishEditing(ZELDialog* lineEditor);
// Spinner: a value inside its range (any value before SetRange); notifies.
ZEL_EXPORT void Spin(ZELDialog* widget, double value);
// Spinner: what a person types at a front end, which shows the value through the spinner's format: Spin,
// after refusing a value finer than the format shows (12.7 where it shows whole numbers), so that the
// value shown is the value kept.
ZEL_EXPORT void SpinAsTyped(ZELDialog* widget, double value);
// Combo (one index) or selector list: the selection becomes exactly these lines; notifies.
ZEL_EXPORT void Select(ZELDialog* widget, int index);
ZEL_EXPORT void Select(ZELDialog* widget, const std::vector<int>& indices);
// Selector list: double-click on a line; selects it (notifying when that changes the selection) and then
// sends the activate notification.
ZEL_EXPORT void Activate(ZELDialog* widget, int index);
// Dialog windows: their buttons and the close box of any window.
ZEL_EXPORT void PressOK(ZELDialog* dialog);
ZEL_EXPORT void PressApply(ZELDialog* dialog);
ZEL_EXPORT void PressClose(ZELDialog* dialog);
ZEL_EXPORT void CloseWindow(ZELDialog* window);
// Type chooser (ZELImmTypeChooseFrame): picks a type that the metadata offers (zelbench/Metadata.h) and
// sends the modified-type notification, also when that type was already chosen.
ZEL_EXPORT void ChooseType(ZELDialog* chooser, std::string_view typeName);

// The first descendant of root with that name, depth first in creation order (windows owned by a widget
// are not its descendants); with a null root, every top-level window and its descendants, in order.
ZEL_EXPORT ZELDialog* Find(ZELDialog* root, std::string_view name);
// Top-level windows in creation order: widgets created without a parent, and every window.
ZEL_EXPORT std::vector<ZELDialog*> TopLevelWindows();
// The top-level window of that name, or null.
ZEL_EXPORT ZELDialog* FindTopLevel(std::string_view name);
// The class name without its "ZELDlg" prefix ("CheckButton"), or the full class name for other classes.
ZEL_EXPORT std::string KindOf(const ZELDialog* widget);
// The widget as messages name it: its kind and its name, CheckButton "LockChkBtn".
ZEL_EXPORT std::string Describe(const ZELDialog* widget);
// The lock widget of the setting that the widget edits: a lock in the widget's window that has it among
// its associated widgets; null when there is none.
ZEL_EXPORT const ZELDlgLock* LockOf(const ZELDialog* widget);
// The type that a type chooser has chosen; empty while it has none, and for any other widget.
ZEL_EXPORT std::string ChosenType(const ZELDialog* chooser);

// A fresh parentless frame named "Options", the parent that the options dialog gives a page.
ZEL_EXPORT ZELDlgFrame* NewOptionsFrame();
// The page that an editor built in the options dialog: its options frame and the page's root widget (the
// frame's last child), each with its serial number (see WidgetIdentity.h). All null without a page.
struct OptionsPage {
    ZELDlgFrame* frame = nullptr;
    unsigned long frameSerial = 0;
    ZELDialog* page = nullptr;
    unsigned long pageSerial = 0;
};
// BuildEditor under a fresh options frame, as the host's options dialog calls it. No page when the editor
// destroyed the frame, or left it empty (the frame is destroyed then).
ZEL_EXPORT OptionsPage BuildOptionsPage(ZELIUserSettings& editor);

using zelrecords::Box;
using zelrecords::BoxHandler;

// Modal boxes shown by DisplayBlocked, in order.
ZEL_EXPORT const std::vector<Box>& Boxes();
ZEL_EXPORT std::vector<Box> TakeBoxes();
// Called by DisplayBlocked after recording the box, while it is shown; DisplayBlocked returns when the
// handler does. Without a handler the box is dismissed at once. An empty function removes the handler.
ZEL_EXPORT void SetBoxHandler(BoxHandler handler);

// Whether ZELApplicationFrame::GetFrame() yields a frame (default true).
ZEL_EXPORT void SetApplicationFrameAvailable(bool available);
ZEL_EXPORT bool ApplicationFrameAvailable();

// A readable picture of the widget's tree: one line per widget with its kind, name, title and state,
// children indented below their parent in grid order (row, then column; widgets without a place last).
ZEL_EXPORT std::string Render(const ZELDialog* widget);
// Every top-level window, in order.
ZEL_EXPORT std::string Render();
// The same picture line by line (without line ends), each line with the widget it draws; the lines of a
// combo or list draw no widget of their own (null).
struct RenderedLine {
    ZELDialog* widget;
    std::string text;
};
ZEL_EXPORT std::vector<RenderedLine> RenderLines(ZELDialog* widget);
// Its place in its parent's grid as the renders show it, " [row,column]" with " WxH" when it spans more
// than one cell; empty without a place.
ZEL_EXPORT std::string GridPlace(const WidgetView& view);

// Destroys every top-level window and forgets boxes, pending notifications, the box handler, the
// resource directory override and the loaded files; the application frame is available again. For a fresh
// start between tests.
ZEL_EXPORT void ResetDialog();

// Where catalogs ("catalogs/<name>.catalog") and resource files ("resources/<name>.resource") are read:
// the directory set here, else the environment variable ZEL_RESOURCE_DIR, else the shipped resources.
// An empty directory removes the override. Loaded files are read again after a change.
ZEL_EXPORT void SetResourceDir(const std::string& directory);
// Where the shipped resources are, for a program installed away from the build (ResetDialog keeps it).
ZEL_EXPORT void SetShippedResourceDir(const std::string& directory);
ZEL_EXPORT std::string ResourceDir();

} // namespace zelbench
