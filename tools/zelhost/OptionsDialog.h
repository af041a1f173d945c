#pragma once
// The options dialog that zelhost shows a person: one tab per page that the library's factories offer, each
// driven by its editor as the host's options dialog drives it, then the tabs of the script-driven preference
// pages (the one that zelhost ships, then those that --page names), and the widgets numbered for reference.
#include "ScriptPage.h"

#include "zelbench/Dialog.h"
#include "zelbench/Settings.h"

#include <cassert>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class ZELDialog;
class ZELIUserSettings;

namespace zelhost {

// A page whose changes OK committed but the store did not save.
struct UnsavedPage {
    std::string title;                // as the tab shows it
    std::vector<std::string> reasons; // the store's, each once
    bool denied = false;              // the file system's permissions refused a save
};

// What OK did: the writes that the locks refused, and the pages that it could not save.
struct OkOutcome {
    std::vector<zelbench::RefusedWrite> refused;
    std::vector<UnsavedPage> unsaved;
    bool Saved() const { return unsaved.empty(); }
    // Whether a lock or the file system's permissions refused a change.
    bool Refused() const;
};

// What OK did, for the person: "committed every page", or which writes the locks refused; first, when a
// save failed, which pages were not saved and why.
std::string OkReport(const OkOutcome& outcome);

class OptionsDialog {
public:
    struct Tab {
        std::string name;            // the editor's class name, or the script-driven page's widget name
        ZELIUserSettings* editor;    // null for the script-driven page
        zelbench::OptionsPage built; // the page and the options frame that holds it
    };
    enum class Opened { NoEditor, NoPage, Page };

    // The editor class's editor, built under a fresh options frame as the host's options dialog opens it;
    // only with a page is tab filled in and the editor kept (CloseTab gives it back), else it is released.
    // NoEditor: no factory of the options dialog creates one.
    static Opened OpenTab(const std::string& editorName, Tab& tab);
    // Releases the editor and destroys the frame of its page; the script-driven page's tab keeps its page.
    static void CloseTab(const Tab& tab);

    // Opens the editors (see Ok) and runs the script-driven pages (scriptPagePaths, each a zelhost run script
    // that builds its page with host.createPage, in a world of its own) with the script functions of the
    // library at libraryPath.
    OptionsDialog(const std::string& libraryPath, const std::vector<std::string>& scriptPagePaths);
    // Releases the editors and destroys the windows.
    ~OptionsDialog();
    OptionsDialog(const OptionsDialog&) = delete;
    OptionsDialog& operator=(const OptionsDialog&) = delete;

    const std::vector<Tab>& Tabs() const { return tabs_; }
    // The editors that the options dialog creates but that build no page, by class name.
    const std::vector<std::string>& WithoutPage() const { return withoutPage_; }
    // The tab's page, or null once it is gone.
    ZELDialog* Page(std::size_t tab) const;
    // The tab's title as its page shows it ("Open"), its editor's name while it has no page.
    std::string ShownTitle(std::size_t tab) const;
    // The shown title with the editor's name, "Open (ZELHXNMainEditor)"; the name alone once the page is
    // gone.
    std::string TabTitle(std::size_t tab) const;
    // Why script-driven pages have no tab, one line for each such page, which names its file.
    std::vector<std::string> ScriptPageProblems() const;
    // What the script-driven pages' handlers raised since the last call, each "FILE:LINE: message".
    std::vector<std::string> TakePageErrors();
    std::size_t Current() const { return current_; }
    // The callers have checked the tab against Tabs(): what the dialog draws is a tab it has.
    void Select(std::size_t tab) {
        assert(tab < tabs_.size());
        current_ = tab;
    }
    // What the current page shows, its values, states and selections, as one picture (empty once it is
    // gone): an action after which it is the same changed nothing, as opening and closing a dialog window.
    std::string CurrentPagePicture() const;

    // The current page and every open dialog window (PageDrawing.h) in lines of about width columns, a
    // number beside each widget, with grid places when asked for; the numbers hold until the next Draw.
    std::string Draw(bool grid, std::size_t width);
    // A widget by its number in the last Draw, by its name (the current page first, then the open dialog
    // windows), or by WINDOW/NAME, a name inside the page or open dialog window of that name. Throws
    // std::invalid_argument saying why there is none.
    ZELDialog* Widget(const std::string& reference) const;
    // What a person can reach: the current page, then every open dialog window.
    std::vector<ZELDialog*> Windows() const;
    // The names of the widgets that Draw shows there.
    std::vector<std::string> WidgetNames() const;

    // The dialog's buttons, as the host's. OK commits every editor and closes the dialog; the pages shown
    // afterwards belong to fresh editors, as when the person opens the dialog again, so that a later
    // Cancel returns to what OK committed; a page whose save the store refused keeps its editor instead.
    // Cancel cancels every editor and shows the restored values; Reset takes the current editor to the
    // administrator values and shows them. The script-driven page applies and stores each change at once: the
    // buttons leave it as it is, and Reset answers false on its tab. OK answers the writes that its commits
    // left out because the administrator locked their keys, and the pages whose saves the store refused,
    // which keep their changes for a later OK to save.
    OkOutcome Ok();
    // The pages that the last OK could not save; Cancel returns to what OK committed and leaves them so.
    const std::vector<UnsavedPage>& Unsaved() const { return unsaved_; }
    void Cancel();
    bool ResetCurrent();

private:
    struct Numbered {
        ZELDialog* widget;
        unsigned long serial;
    };

    // Every editor class that the library registers for "ZELIUserSettings" and that a factory of the
    // options dialog creates: built under a fresh options frame and refreshed. One that builds no page
    // gets no tab; WithoutPage names it.
    void OpenEditors();
    // Releases every editor and destroys the frames of their pages; the tabs go with them.
    void CloseEditors();
    // The script-driven pages' tabs, after the editors' ones, for the pages that are there.
    void AddScriptPageTabs();

    std::vector<std::unique_ptr<ScriptPage>> scriptPages_;
    std::vector<Tab> tabs_;
    std::vector<std::string> withoutPage_;
    std::size_t current_ = 0;
    std::vector<Numbered> numbered_;
    std::vector<UnsavedPage> unsaved_;
};

} // namespace zelhost
