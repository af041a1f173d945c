/*
 * Runs the options dialog for a terminal: it opens one tab per editor that builds a page, appends
 * the script-driven pages, draws them with numbered widgets and carries out OK, Cancel and Reset.
 * Widgets can vanish while the dialog still points at them, so their pointers are stored with a
 * serial that Alive checks before use. Draw fills numbered_, from which Widget resolves numbers,
 * and Ok empties it because it replaces pages. Ok also depends on zelbench's lists of refused
 * writes and failed saves, which it must drain before the first commit.
 */
#include "OptionsDialog.h"

#include "PageDrawing.h"

#include "ZELDlgFrame.h"
#include "ZELIUserSettings.h"
#include "zelbench/Dialog.h"
#include "zelbench/ObjectModeler.h"
#include "zelbench/WidgetIdentity.h"
#include "zelbench/WidgetView.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace zelhost {

using zelbench::Alive;

OptionsDialog::OptionsDialog(const std::string& libraryPath,
                             const std::vector<std::string>& scriptPagePaths) {
    for (const std::string& path : scriptPagePaths)
        scriptPages_.push_back(std::make_unique<ScriptPage>(libraryPath, path));
    OpenEditors();
    AddScriptPageTabs();
}

// The members are destroyed after this body, so the ScriptPage objects still exist while
// ResetDialog runs.
OptionsDialog::~OptionsDialog() {
    CloseEditors();
    zelbench::ResetDialog();
}

// The tab owns the editor only when Page is returned. On the other results tab is untouched and
// the caller has nothing to close.
OptionsDialog::Opened OptionsDialog::OpenTab(const std::string& editorName, Tab& tab) {
    ZELIUserSettings* editor = zelbench::CreateEditor(editorName);
    if (!editor) return Opened::NoEditor;
    const zelbench::OptionsPage built = zelbench::BuildOptionsPage(*editor);
    if (!built.page) {
        editor->Release();
        return Opened::NoPage;
    }
    tab = {editorName, editor, built};
    return Opened::Page;
}

void OptionsDialog::CloseTab(const Tab& tab) {
    // The script-driven page has no editor and stays.
    if (!tab.editor) return;
    tab.editor->Release();
    // Checked after the release, since the frame may be gone by now and deleting it again would be
    // a double delete.
    if (Alive(tab.built.frame, tab.built.frameSerial)) delete tab.built.frame;
}

void OptionsDialog::OpenEditors() {
    withoutPage_.clear();
    for (const std::string& name : zelbench::EditorClasses()) {
        Tab tab;
        const Opened opened = OpenTab(name, tab);
        // Only NoPage is remembered; a class for which no editor can be created is passed over
        // silently.
        if (opened == Opened::NoPage) withoutPage_.push_back(name);
        if (opened != Opened::Page) continue;
        tab.editor->RefreshEditor();
        tabs_.push_back(tab);
    }
}

void OptionsDialog::CloseEditors() {
    for (const Tab& tab : tabs_)
        CloseTab(tab);
    tabs_.clear();
    numbered_.clear();
}

void OptionsDialog::AddScriptPageTabs() {
    for (const auto& scriptPage : scriptPages_) {
        ZELDialog* made = scriptPage->Page();
        // The kind is tested before the cast below, which is valid only for a frame. A script that
        // produced no page gets no tab here.
        if (!made || !zelbench::IsFrame(zelbench::KindOfWidget(made))) continue;
        auto* page = static_cast<ZELDlgFrame*>(made);
        // The page is a window of its own, the frame that holds itself.
        const unsigned long serial = zelbench::WidgetSerial(page);
        // The null editor marks the tab as script-driven: CloseTab, Ok, Cancel and ResetCurrent
        // test it to leave the page alone.
        tabs_.push_back({page->GetName().Str(), nullptr, {page, serial, page, serial}});
    }
}

std::vector<std::string> OptionsDialog::ScriptPageProblems() const {
    std::vector<std::string> problems;
    for (const auto& scriptPage : scriptPages_)
        if (!scriptPage->Problem().empty()) problems.push_back(scriptPage->Problem());
    return problems;
}

std::vector<std::string> OptionsDialog::TakePageErrors() {
    std::vector<std::string> errors;
    for (const auto& scriptPage : scriptPages_)
        for (std::string& error : scriptPage->TakeErrors())
            errors.push_back(std::move(error));
    return errors;
}

ZELDialog* OptionsDialog::Page(std::size_t tab) const {
    // at() throws std::out_of_range for a bad index, which also covers ShownTitle and TabTitle:
    // they call Page before indexing tabs_ directly.
    const Tab& shown = tabs_.at(tab);
    return Alive(shown.built.page, shown.built.pageSerial) ? shown.built.page : nullptr;
}

std::string OptionsDialog::CurrentPagePicture() const {
    const ZELDialog* page = current_ < tabs_.size() ? Page(current_) : nullptr;
    return page ? zelbench::Render(page) : std::string();
}

std::string OptionsDialog::ShownTitle(std::size_t tab) const {
    const ZELDialog* page = Page(tab);
    return page ? page->GetTitle().ConvertToUTF8() : tabs_[tab].name;
}

std::string OptionsDialog::TabTitle(std::size_t tab) const {
    if (!Page(tab)) return tabs_[tab].name;
    return ShownTitle(tab) + " (" + tabs_[tab].name + ")";
}

std::vector<ZELDialog*> OptionsDialog::Windows() const {
    std::vector<ZELDialog*> windows;
    if (current_ < tabs_.size())
        if (ZELDialog* page = Page(current_)) windows.push_back(page);
    // Hidden dialogs are skipped, so names and numbers lead only to windows that are showing.
    for (ZELDialog* window : zelbench::TopLevelWindows())
        if (zelbench::KindOfWidget(window) == zelbench::WidgetKind::Dialog &&
            window->GetVisibility() == ZELDlgShow)
            windows.push_back(window);
    return windows;
}

std::vector<std::string> OptionsDialog::WidgetNames() const {
    std::vector<std::string> names;
    for (ZELDialog* window : Windows())
        for (const DrawnLine& line : DrawWindow(window, false))
            if (line.drawn && line.widget && !line.widget->GetName().Str().empty())
                names.push_back(line.widget->GetName().Str());
    return names;
}

std::string OptionsDialog::Draw(bool grid, std::size_t width) {
    numbered_.clear();
    std::string out;
    for (ZELDialog* window : Windows()) {
        if (!out.empty()) out += "\n";
        for (const DrawnLine& line : DrawWindow(window, grid)) {
            std::string label;
            if (line.widget) {
                // A widget takes a number even when its line is not drawn, so the visible numbers
                // can have gaps: with three widgets and the second undrawn, the text shows [1] and
                // [3], and [2] still resolves.
                numbered_.push_back({line.widget, zelbench::WidgetSerial(line.widget)});
                label = "[" + std::to_string(numbered_.size()) + "]";
            }
            if (line.drawn) out += LayOut(label, line, width);
        }
    }
    return out;
}

ZELDialog* OptionsDialog::Widget(const std::string& reference) const {
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(reference.data(), reference.data() + reference.size(), number);
    // Only a reference that is digits to its end counts as a number. "12a", "-1", an empty string
    // or a value too large for size_t is looked up as a name instead. A widget actually named "12"
    // is therefore reached only as WINDOW/12.
    if (error == std::errc() && end == reference.data() + reference.size()) {
        if (number == 0 || number > numbered_.size())
            throw std::invalid_argument("no widget numbered " + reference + " (show draws the numbers)");
        const Numbered& entry = numbered_[number - 1];
        // The serial tells the numbered widget from a later one that happens to reuse its address.
        if (!Alive(entry.widget, entry.serial))
            throw std::invalid_argument("widget " + reference + " is gone; show draws the numbers again");
        return entry.widget;
    }
    // The split is at the first slash, so "a/b/c" looks for "b/c" in window "a". The first window
    // of that name decides: if it lacks the widget, the search ends with an error.
    const std::size_t slash = reference.find('/');
    if (slash != std::string::npos) {
        const std::string windowName = reference.substr(0, slash), name = reference.substr(slash + 1);
        for (ZELDialog* window : Windows())
            if (window->GetName().Str() == windowName) {
                if (ZELDialog* found = zelbench::Find(window, name)) return found;
                throw std::invalid_argument("no widget named \"" + name + "\" in " + windowName);
            }
        throw std::invalid_argument("no page or open dialog named \"" + windowName + "\"");
    }
    // Each window is searched completely before the next, so a widget on the current page hides a
    // dialog of the same name.
    for (ZELDialog* window : Windows()) {
        if (window->GetName().Str() == reference) return window;
        if (ZELDialog* found = zelbench::Find(window, reference)) return found;
    }
    throw std::invalid_argument("no widget named \"" + reference + "\" on this page or in an open dialog");
}

OkOutcome OptionsDialog::Ok() {
    // Left out or failed before, in what was no OK of this dialog.
    zelbench::TakeRefusedWrites();
    zelbench::TakeFailedSaves();
    unsaved_.clear();
    // Starts as true so that script-driven tabs, which the commit loop skips, are neither closed
    // nor reopened.
    std::vector<bool> kept(tabs_.size(), true);
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        if (!tabs_[i].editor) continue;
        tabs_[i].editor->CommitEditor();
        UnsavedPage page{TabTitle(i), {}};
        // Draining the list after every commit ties each failure to the page just committed;
        // waiting until the end would lose that link. One denied save marks the whole page denied,
        // and a repeated reason is listed once.
        for (const zelbench::FailedSave& failed : zelbench::TakeFailedSaves()) {
            page.denied = page.denied || failed.denied;
            if (std::find(page.reasons.begin(), page.reasons.end(), failed.reason) == page.reasons.end())
                page.reasons.push_back(failed.reason);
        }
        // A page not saved keeps its editor, showing the changes that a later OK saves: a fresh one would
        // show what the store holds, and put that back at the next OK.
        kept[i] = !page.reasons.empty();
        if (kept[i]) unsaved_.push_back(std::move(page));
    }
    // Closing waits until every editor has committed, and reopening until the closing is done, so
    // fresh editors are built after all the commits.
    for (std::size_t i = 0; i < tabs_.size(); ++i)
        if (!kept[i]) CloseTab(tabs_[i]);
    std::vector<Tab> shown;
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        if (kept[i]) {
            shown.push_back(tabs_[i]);
            continue;
        }
        Tab fresh;
        const Opened opened = OpenTab(tabs_[i].name, fresh);
        // An editor that built a page before but builds none now loses its tab. Later OKs walk
        // only the tabs, so it is not tried again.
        if (opened == Opened::NoPage) withoutPage_.push_back(tabs_[i].name);
        if (opened != Opened::Page) continue;
        fresh.editor->RefreshEditor();
        shown.push_back(fresh);
    }
    tabs_ = std::move(shown);
    numbered_.clear();
    // Tabs may have been dropped, so an index now past the end falls back to the first tab.
    if (current_ >= tabs_.size()) current_ = 0;
    // Refused writes are taken once for the whole OK, not per page. The outcome gets a copy of
    // unsaved_, which stays for Unsaved() until the next OK.
    return {zelbench::TakeRefusedWrites(), unsaved_};
}

namespace {

// One refused write of key K in repository R reads "committed the pages except 1 refused write: K
// of R is locked by the administrator".
std::string CommitReport(const std::vector<zelbench::RefusedWrite>& refused) {
    if (refused.empty()) return "committed every page";
    std::string report = "committed the pages except " + std::to_string(refused.size()) +
                         (refused.size() == 1 ? " refused write: " : " refused writes: ");
    for (std::size_t i = 0; i < refused.size(); ++i)
        report += (i ? ", " : "") + refused[i].key + " of " + refused[i].repository;
    return report + (refused.size() == 1 ? " is" : " are") + " locked by the administrator";
}

// Expects at least one page, which OkReport ensures. Pages are separated by "; " and the reasons
// within a page by ", ".
std::string SaveFailureReport(const std::vector<UnsavedPage>& unsaved) {
    std::string report =
        "ok could not save " + std::to_string(unsaved.size()) +
        (unsaved.size() == 1 ? " page, which keeps its changes: " : " pages, which keep their changes: ");
    for (std::size_t i = 0; i < unsaved.size(); ++i) {
        report += (i ? "; " : "") + unsaved[i].title + ": ";
        for (std::size_t j = 0; j < unsaved[i].reasons.size(); ++j)
            report += (j ? ", " : "") + unsaved[i].reasons[j];
    }
    return report;
}

} // namespace

// A save that failed for a reason other than permissions leaves Saved() false without counting as
// refused.
bool OkOutcome::Refused() const {
    return !refused.empty() ||
           std::any_of(unsaved.begin(), unsaved.end(), [](const UnsavedPage& page) { return page.denied; });
}

std::string OkReport(const OkOutcome& outcome) {
    if (outcome.Saved()) return CommitReport(outcome.refused);
    const std::string report = SaveFailureReport(outcome.unsaved);
    // With failed saves and no refused writes, CommitReport is left out, as it would claim
    // "committed every page".
    return outcome.refused.empty() ? report : report + "; " + CommitReport(outcome.refused);
}

// Every editor cancels before any refreshes, so no page is redrawn while another editor has yet to
// cancel.
void OptionsDialog::Cancel() {
    for (const Tab& tab : tabs_)
        if (tab.editor) tab.editor->CancelEditor();
    for (const Tab& tab : tabs_)
        if (tab.editor) tab.editor->RefreshEditor();
}

bool OptionsDialog::ResetCurrent() {
    if (current_ >= tabs_.size() || !tabs_[current_].editor) return false;
    tabs_[current_].editor->ResetEditorToAdminValues();
    // The reset is followed by a refresh so that the page shows the administrator values.
    tabs_[current_].editor->RefreshEditor();
    return true;
}

} // namespace zelhost
