// zelhost (no command) or zelhost dialog: the interactive options dialog for a person, on the default
// settings store unless --settings names another. It reads commands line by line, from a terminal with
// line editing and history, or from a pipe.
#include "Command.h"
#include "LineReader.h"
#include "OptionsDialog.h"

#include "ZELDialog.h"
#include "zelbench/Dialog.h"
#include "zelbench/ObjectModeler.h"
#include "zelbench/Settings.h"

#include <charconv>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace zelhost {

namespace {

// This text is printed as it stands and is not connected to the code that runs the commands, so a
// verb added to or changed in Session::Execute must be changed here by hand. The word exit, which
// Run takes like quit, is not listed.
constexpr const char* kHelp =
    R"(commands (W is a widget's number, shown in brackets, its name, or WINDOW/NAME for a
name inside the open window of that name):
  click W                  click a check button, radio button, push button or lock
  check W on|off           set a check or radio button to that state
  type W TEXT              replace the text of an editor (a line editor's edit then ends, as with Enter)
  spin W VALUE             set the value of a spinner
  select W I[,J...]        select lines of a combo or list (counted from 0)
  activate W I             double-click a line of a list
  choose W TYPE            choose an object type in a type chooser
  press W ok|apply|close   press a button of a dialog window
  closewindow W            close a window with its close box
  show                     draw the current page again
  tabs                     list the pages
  tab N|EDITOR             go to another page
  ok                       commit every page (the settings are saved)
  cancel                   cancel the changes of every page since the last ok
  reset                    take the current page back to the administrator values
  help                     this list
  quit                     leave; changes not confirmed with ok are cancelled
)";

// One command line: its first two words and the text after the second word.
struct CommandLine {
    // Empty for a blank line, which Execute ignores without an error.
    std::string verb;
    // Despite its name this is just the second word: for tab it holds the page's number or name.
    std::string widget;
    // Keeps its inner and trailing blanks, since type hands it on as the new text; only the blanks
    // before it are dropped.
    std::string rest;
};

// Splits on blanks without any quoting: "type 4 Hello big world" gives the verb type, the widget 4
// and the rest "Hello big world". Words that are missing stay empty, and Execute or Act decides
// whether that is an error.
CommandLine Parse(const std::string& line) {
    CommandLine parsed;
    std::istringstream words(line);
    words >> parsed.verb >> parsed.widget;
    std::getline(words >> std::ws, parsed.rest);
    return parsed;
}

// The whole text as a number of that type; else an error that names the text and what it should be.
template <class Number> Number Parse(const std::string& text, const char* what) {
    Number value{};
    // from_chars ignores the locale and skips neither leading blanks nor a plus sign, so " 2" and
    // "+2" are both errors here.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The second test catches text after a valid number: "12x" yields 12 without an error code,
    // but end then points at the x. A number too large for the type fails the first test and gets
    // the same message.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("\"" + text + "\" is not " + what);
    return value;
}

double ParseNumber(const std::string& text) {
    return Parse<double>(text, "a number");
}

int ParseIndex(const std::string& text) {
    return Parse<int>(text, "a line index");
}

// Reads "0,2" as the indices 0 and 2. An empty item, as in "0,,2", or a blank after a comma fails
// in ParseIndex, so one bad item refuses the whole list before any widget is touched.
std::vector<int> ParseIndices(const std::string& text) {
    std::vector<int> indices;
    std::istringstream items(text);
    for (std::string item; std::getline(items, item, ',');)
        indices.push_back(ParseIndex(item));
    // Only an empty text gets here without an index, because getline then yields no item at all; a
    // lone comma already failed above.
    if (indices.empty())
        throw std::invalid_argument("select needs line indices, e.g. select W 0 or select W 0,2");
    return indices;
}

// Runs inside the action that raised the box, through the handler that RunDialog installs, and so
// holds that action up until the person answers.
void ShowBox(LineReader& reader, const zelbench::Box& box) {
    std::cout << "\n+-- " << box.title << " --\n";
    std::istringstream lines(box.text);
    for (std::string line; std::getline(lines, line);)
        std::cout << "| " << line << "\n";
    std::string ignored;
    // The result of Read is not examined, so the end of the input closes the box just as Enter
    // does and a piped session cannot get stuck here.
    reader.Read("+-- press Enter to close ", ignored, false);
}

// Reads commands and carries them out on a dialog and a reader that it only borrows, so both must
// outlive it. It remembers in dirty_ whether something is still unconfirmed, to cancel that when
// the input ends.
class Session {
public:
    Session(OptionsDialog& dialog, LineReader& reader) : dialog_(dialog), reader_(reader) {}

    void Run() {
        std::cout << "zelhost options dialog on " << zelbench::UserStorePath()
                  << "; type help for the commands\n";
        ShowTabs();
        Show();
        // The end of the input leaves the loop just as quit does, so a pipe that ends without ok
        // also reaches the cancel below.
        for (std::string line; reader_.Read("zelhost> ", line);) {
            const CommandLine command = Parse(line);
            if (command.verb == "quit" || command.verb == "exit") break;
            try {
                // The helpers report bad input by throwing, and the handlers below turn that into
                // one line of output. The specific handlers must stay ahead of the one for
                // std::exception, which would otherwise take their errors and print them as
                // failures.
                Execute(command);
            } catch (const zelbench::ActionError& refused) {
                std::cout << "refused: " << refused.what() << "\n";
            } catch (const std::invalid_argument& wrong) {
                std::cout << wrong.what() << "\n";
            } catch (const std::out_of_range&) {
                std::cout << "that number is out of range\n";
            } catch (const std::exception& failure) {
                // Whatever else went wrong ends this command, not the person's session.
                std::cout << "failed: " << failure.what() << "\n";
            }
        }
        // Without this, changes still pending at quit would be left neither committed nor
        // cancelled when the dialog is destroyed.
        if (dirty_) {
            dialog_.Cancel();
            std::cout << "changes not confirmed with ok were cancelled\n";
        }
    }

private:
    void ShowTabs() const {
        const auto& tabs = dialog_.Tabs();
        // Pages are numbered from 1 for the person but from 0 in the dialog, so the page at index
        // 0 is shown as "tab 1"; SelectTab makes the same shift.
        for (std::size_t i = 0; i < tabs.size(); ++i)
            std::cout << (i == dialog_.Current() ? " * " : "   ") << "tab " << i + 1 << ": "
                      << dialog_.TabTitle(i) << "\n";
    }

    void Show() { std::cout << dialog_.Draw(); }

    // A person's action on a widget, through the dialog bench; the page is drawn again after it.
    template <class Action> void Act(const CommandLine& command, Action action) {
        // Checked here once for all widget commands, so Execute need not test for a missing
        // widget.
        if (command.widget.empty()) throw std::invalid_argument(command.verb + " needs a widget; see help");
        action(dialog_.Widget(command.widget));
        // Reached only when the action returned; one that throws also skips the handler errors and
        // the redraw below.
        dirty_ = true;
        // An error in the page's own handler does not undo the action or end the command: it is
        // printed and the page is drawn as it now is.
        for (const std::string& error : dialog_.TakePageErrors())
            std::cout << "the page's handler failed: " << error << "\n";
        Show();
    }

    void SelectTab(const std::string& which) {
        const auto& tabs = dialog_.Tabs();
        // Compares the number as text, so "2" selects index 1 while "02" matches no number. The
        // first page that matches by number or by name wins.
        for (std::size_t i = 0; i < tabs.size(); ++i)
            if (which == std::to_string(i + 1) || which == tabs[i].name) {
                dialog_.Select(i);
                Show();
                return;
            }
        throw std::invalid_argument("no tab " + which + "; tabs lists them");
    }

    // Finds the verb and checks its arguments before Act is called, so a malformed command leaves
    // the page as it was. The lambdas may hold references to rest and indices because Act calls
    // them before it returns.
    void Execute(const CommandLine& c) {
        const std::string& rest = c.rest;
        if (c.verb.empty()) return;
        if (c.verb == "help") {
            std::cout << kHelp;
        } else if (c.verb == "show") {
            Show();
        } else if (c.verb == "tabs") {
            ShowTabs();
        } else if (c.verb == "tab") {
            SelectTab(c.widget);
        } else if (c.verb == "click") {
            Act(c, zelbench::Click);
        } else if (c.verb == "check") {
            if (rest != "on" && rest != "off") throw std::invalid_argument("check W on or check W off");
            Act(c, [on = rest == "on"](ZELDialog* w) { zelbench::SetChecked(w, on); });
        } else if (c.verb == "type") {
            Act(c, [&rest](ZELDialog* w) { zelbench::Enter(w, rest); });
        } else if (c.verb == "spin") {
            // Parsed outside the lambda, so a bad number is reported before the widget is even
            // looked up.
            const double value = ParseNumber(rest);
            Act(c, [value](ZELDialog* w) { zelbench::Spin(w, value); });
        } else if (c.verb == "select") {
            const std::vector<int> indices = ParseIndices(rest);
            Act(c, [&indices](ZELDialog* w) { zelbench::Select(w, indices); });
        } else if (c.verb == "activate") {
            const int index = ParseIndex(rest);
            Act(c, [index](ZELDialog* w) { zelbench::Activate(w, index); });
        } else if (c.verb == "choose") {
            if (rest.empty()) throw std::invalid_argument("choose W TYPE, e.g. choose 3 Part");
            Act(c, [&rest](ZELDialog* w) { zelbench::ChooseType(w, rest); });
        } else if (c.verb == "press") {
            if (rest == "ok")
                Act(c, zelbench::PressOK);
            else if (rest == "apply")
                Act(c, zelbench::PressApply);
            else if (rest == "close")
                Act(c, zelbench::PressClose);
            else
                throw std::invalid_argument("press W ok, press W apply or press W close");
        } else if (c.verb == "closewindow") {
            Act(c, zelbench::CloseWindow);
        } else if (c.verb == "ok") {
            // If Ok throws, dirty_ keeps its value, and changes that were pending are still
            // cancelled at the end of the session.
            dialog_.Ok();
            dirty_ = false;
            std::cout << "committed every page\n";
            Show();
        } else if (c.verb == "cancel") {
            dialog_.Cancel();
            dirty_ = false;
            std::cout << "cancelled the changes since the last ok\n";
            Show();
        } else if (c.verb == "reset") {
            // A false result means that the page did not take part in the reset, so dirty_ is left
            // alone and nothing is redrawn.
            if (!dialog_.ResetCurrent()) {
                std::cout << "this page stores each change at once and has no administrator values\n";
                return;
            }
            // A reset is itself a change that needs ok: leaving right after it cancels it.
            dirty_ = true;
            std::cout << "this page shows the administrator values\n";
            Show();
        } else {
            throw std::invalid_argument("unknown command " + c.verb + "; help lists the commands");
        }
    }

    OptionsDialog& dialog_;
    LineReader& reader_;
    // True from the first completed action or reset until the next ok or cancel.
    bool dirty_ = false;
};

// Opens the stores, loads the library, runs the session and then takes everything down in a fixed
// order. Failures before the dialog exists become exit codes here instead of leaving as
// exceptions.
int RunDialog(const Options& options, const std::vector<std::string>& args) {
    if (!args.empty()) return UsageError("the dialog takes no arguments");
    try {
        zelbench::OpenStores(options.settingsPath, options.adminPath, options.adminMode);
        zelbench::LoadPlugin(options.libraryPath);
    } catch (const zelbench::StoreError& e) {
        return StoreFailure(e.what());
    } catch (const std::exception& e) {
        return UsageError(e.what());
    }
    LineReader reader;
    // Installed before the dialog is built, so a box raised during its construction is shown too.
    // The handler refers to the local reader and must therefore be removed before this function
    // returns.
    zelbench::SetBoxHandler([&reader](const zelbench::Box& box) { ShowBox(reader, box); });
    int status = kExitOk;
    {
        // The inner block destroys the dialog first, while the box handler and the reader still
        // exist and before the object modeler is reset.
        OptionsDialog dialog(options.libraryPath, kScriptPagePath);
        // A problem with the script-driven page costs only its own tab; the warning goes to
        // standard error and the other pages stay usable.
        if (!dialog.ScriptPageProblem().empty())
            std::cerr << "zelhost: no tab for the script-driven page: " << dialog.ScriptPageProblem() << "\n";
        if (dialog.Tabs().empty()) {
            status = UsageError("the library " + options.libraryPath + " offers no settings page");
        } else {
            Session(dialog, reader).Run();
        }
    }
    // An empty handler replaces the one that refers to reader, which is about to go out of scope.
    zelbench::SetBoxHandler({});
    zelbench::ResetObjectModeler();
    return status;
}

} // namespace

ZELHOST_COMMAND("dialog", "dialog (the default): the interactive options dialog", RunDialog);

} // namespace zelhost
