// zelhost (no command) or zelhost dialog: the interactive options dialog for a person, on the default
// settings store unless --settings names another. It reads commands line by line, from a terminal with
// line editing, history and completion, or from a pipe. While a modal box is shown, only acknowledging it
// is done; from a pipe, a command refused or failed makes the exit status 1, and an ok of which a lock or
// the file system's permissions refused a change 3.
#include "DialogCommand.h"

#include "InstallLayout.h"
#include "LineReader.h"
#include "OptionsDialog.h"
#include "PrintableText.h"
#include "TextWrap.h"

#include "ZELDialog.h"
#include "zelbench/Dialog.h"
#include "zelbench/Metadata.h"
#include "zelbench/ObjectModeler.h"
#include "zelbench/Settings.h"

#include "SettingsSchema.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace zelhost {

namespace {

// The dialog's commands, as help lists them and completion offers them.
struct Verb {
    const char* name;
    std::vector<Operand> operands;
    const char* summary;
    // Its one operand is the whole text after the verb, blanks and all.
    bool wholeLine = false;
};

const Operand kWidget{"WIDGET", Arity::One, Completion::Widgets};

const Verb kVerbs[] = {
    {"click", {kWidget}, "click a check button, radio button, push button or lock"},
    {"check",
     {kWidget, {"on|off", Arity::One, Completion::Words, {"on", "off"}}},
     "set a check or radio button to that state"},
    {"type",
     {kWidget, {"[TEXT]", Arity::Optional}},
     "replace the text of an editor (a line editor's edit then ends, as with Enter)"},
    {"spin", {kWidget, {"VALUE"}}, "set the value of a spinner (a fraction only where it shows decimals)"},
    // No line at all deselects every line of a selector list.
    {"select", {kWidget, {"I[,J...]", Arity::Any}}, "select lines of a combo or list (counted from 0)"},
    {"activate", {kWidget, {"I"}}, "double-click a line of a list"},
    {"choose",
     {kWidget, {"TYPE", Arity::One, Completion::ObjectTypes}},
     "choose an object type in a type chooser"},
    {"press",
     {kWidget, {"ok|apply|close", Arity::One, Completion::Words, {"ok", "apply", "close"}}},
     "press a button of a dialog window"},
    {"closewindow", {kWidget}, "close a window with its close box"},
    {"show",
     {{"[--grid]", Arity::Optional, Completion::Words, {"--grid"}}},
     "draw the current page again; --grid adds each widget's place in its grid"},
    {"tabs", {}, "list the pages, and the editors that have no page yet"},
    {"tab",
     {{"N|TITLE|EDITOR", Arity::One, Completion::Tabs}},
     "go to another page, by its number, its title or its editor",
     true},
    {"ok", {}, "commit every page (the settings are saved)"},
    {"cancel", {}, "cancel the changes of every page since the last ok"},
    {"reset", {}, "take the current page back to the administrator values"},
    {"ack", {}, "close the box that is shown (so does an empty line)"},
    {"help", {}, "this list"},
    {"quit", {}, "leave (also exit, Ctrl-D); with changes not confirmed with ok, asks first on a terminal"},
};

const Verb* FindVerb(const std::string& name) {
    for (const Verb& verb : kVerbs)
        if (name == verb.name) return &verb;
    return nullptr;
}

// Why a verb is not known, with the known one that it nearest resembles when it looks like a slip.
std::string UnknownVerb(const std::string& name) {
    std::vector<std::string> names;
    for (const Verb& verb : kVerbs)
        names.push_back(verb.name);
    const std::string nearest = zelschema::Nearest(name, names);
    return name + ": no such command; " +
           (nearest.empty() ? std::string("help lists the commands") : "did you mean " + nearest + "?");
}

// A line that piped commands keep as a note for their reader.
bool Comment(const std::string& line) {
    return Trimmed(line).starts_with('#');
}

// One command line: its first two words and the text after the second word.
struct CommandLine {
    std::string verb;
    std::string widget;
    std::string rest;
};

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
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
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

std::vector<int> ParseIndices(const std::string& text) {
    std::vector<int> indices;
    std::istringstream items(text);
    for (std::string item; std::getline(items, item, ',');)
        indices.push_back(ParseIndex(item));
    return indices;
}

// The terminal's width; off a terminal, COLUMNS when it holds a usable width, else 80.
std::size_t Columns() {
    constexpr std::size_t kNarrowest = 20;
    winsize size{};
    if (isatty(STDOUT_FILENO) && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    if (const char* columns = std::getenv("COLUMNS")) {
        std::size_t width = 0;
        const std::string_view text(columns);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), width);
        if (error == std::errc() && end == text.data() + text.size() && width >= kNarrowest) return width;
    }
    return 80;
}

class Session {
public:
    Session(OptionsDialog& dialog, LineReader& reader) : dialog_(dialog), reader_(reader) {
        reader_.SetCompleter([this](const std::vector<std::string>& before) { return Completions(before); });
    }
    ~Session() { reader_.SetCompleter({}); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The dialog until the person leaves or the input ends; answers the exit status.
    int Run() {
        if (zelbench::AdminMode())
            std::cout << "zelhost options dialog of the administrator: ok writes the administrator store "
                      << zelbench::AdminStorePath() << "; type help for the commands\n";
        else
            std::cout << "zelhost options dialog on " << zelbench::UserStorePath()
                      << "; type help for the commands\n";
        ShowTabs();
        Show(false);
        for (std::string line;;) {
            if (!reader_.Read("zelhost> ", line)) {
                if (Leave()) break;
                continue;
            }
            if (Comment(line)) continue;
            const CommandLine command = Parse(line);
            if (command.verb == "quit" || command.verb == "exit") {
                if (Leave()) break;
                continue;
            }
            Attempt(command);
        }
        if (reader_.FromTerminal()) return kExitOk;
        return refused_ ? kExitRefused : failed_ ? kExitFailed : kExitOk;
    }

    // While the box is shown, only an empty line or ack closes it; anything else but a comment is refused
    // and not run. The end of the input closes it too. Its text is wrapped to the terminal, its border on
    // every line.
    void ShowBox(const zelbench::Box& box) {
        constexpr std::string_view kBorder = "| ";
        std::cout << "\n+-- " << Printable(box.title) << " --\n";
        std::istringstream lines(box.text);
        for (std::string line; std::getline(lines, line);) {
            const std::vector<std::string> wrapped = WrapWords(Printable(line), Columns() - kBorder.size());
            if (wrapped.empty()) std::cout << Trimmed(std::string(kBorder)) << "\n";
            for (const std::string& part : wrapped)
                std::cout << kBorder << part << "\n";
        }
        for (std::string line; reader_.Read("+-- press Enter or type ack to close ", line, false);) {
            const std::string typed = Trimmed(line);
            if (Comment(typed)) continue;
            if (typed.empty() || typed == "ack") return;
            Fail("the box \"" + box.title + "\" is shown; \"" + typed +
                 "\" was not run (press Enter or type ack to close the box first)");
        }
    }

private:
    void Fail(const std::string& message) {
        std::cerr << message << "\n";
        failed_ = true;
    }

    void Attempt(const CommandLine& command) {
        try {
            Execute(command);
        } catch (const zelbench::ActionError& refused) {
            Fail(refused.Said());
        } catch (const std::invalid_argument& wrong) {
            Fail(wrong.what());
        } catch (const std::out_of_range&) {
            Fail("that number is out of range");
        } catch (const std::exception& failure) {
            // Whatever else went wrong ends this command, not the person's session.
            Fail(std::string("failed: ") + failure.what());
        }
    }

    // Whether to leave now. Changes not confirmed with ok are cancelled, and those that ok could not save
    // are lost; on a terminal the person is asked first, and stays unless the answer is yes (or the input
    // ends).
    bool Leave() {
        std::string unsaved;
        for (const UnsavedPage& page : dialog_.Unsaved())
            unsaved += (unsaved.empty() ? "" : ", ") + page.title;
        if (!dirty_ && unsaved.empty()) return true;
        const std::string question =
            unsaved.empty() ? "changes are not confirmed with ok; leave and cancel them? [y/N] "
                            : "ok could not save " + unsaved + "; leave and lose the changes? [y/N] ";
        std::string answer;
        if (reader_.FromTerminal() && reader_.Read(question, answer, false)) {
            const std::string said = Trimmed(answer);
            if (said != "y" && said != "Y" && said != "yes") {
                std::cout << "staying; ok confirms the changes\n";
                return false;
            }
        }
        dialog_.Cancel();
        if (dirty_) std::cerr << "changes not confirmed with ok were cancelled\n";
        if (!unsaved.empty()) std::cerr << "the changes that ok could not save are lost: " << unsaved << "\n";
        dirty_ = false;
        return true;
    }

    void ShowTabs() const {
        const auto& tabs = dialog_.Tabs();
        for (std::size_t i = 0; i < tabs.size(); ++i)
            std::cout << (i == dialog_.Current() ? " * " : "   ") << "tab " << i + 1 << ": "
                      << Printable(dialog_.TabTitle(i)) << "\n";
        std::string without;
        for (const std::string& editor : dialog_.WithoutPage())
            without += (without.empty() ? "" : ", ") + editor;
        if (!without.empty()) std::cout << "   no page yet: " << without << "\n";
    }

    void Show(bool grid) { std::cout << dialog_.Draw(grid, Columns()); }

    // A person's action on a widget, through the dialog bench; the page is drawn again after it.
    template <class Action> void Act(const CommandLine& command, Action action) {
        const std::string before = dialog_.CurrentPagePicture();
        action(dialog_.Widget(command.widget));
        dirty_ = dirty_ || dialog_.CurrentPagePicture() != before;
        for (const std::string& error : dialog_.TakePageErrors())
            Fail("the page's handler failed: " + error);
        Show(false);
    }

    // A tab by its number, its editor's name, or its title as shown (in any case).
    void SelectTab(const std::string& which) {
        const auto lower = [](std::string text) {
            std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
            return text;
        };
        const auto& tabs = dialog_.Tabs();
        for (std::size_t i = 0; i < tabs.size(); ++i)
            if (which == std::to_string(i + 1) || which == tabs[i].name ||
                lower(which) == lower(dialog_.ShownTitle(i))) {
                dialog_.Select(i);
                Show(false);
                return;
            }
        throw std::invalid_argument("no tab " + which + "; tabs lists them");
    }

    void Execute(const CommandLine& c) {
        const std::string& rest = c.rest;
        if (c.verb.empty()) return;
        const Verb* verb = FindVerb(c.verb);
        if (!verb) throw std::invalid_argument(UnknownVerb(c.verb));
        std::vector<std::string> operands;
        for (const std::string* operand : {&c.widget, &c.rest})
            if (!operand->empty()) operands.push_back(*operand);
        if (verb->wholeLine && operands.size() > 1) operands = {c.widget + " " + c.rest};
        if (const std::string misuse = CheckOperands(c.verb, verb->operands, operands); !misuse.empty())
            throw std::invalid_argument(misuse + "; help lists the commands");
        if (c.verb == "help") {
            std::cout << kWidgetNote << "\n" << TermColumns(DialogCommandRows(), Columns());
        } else if (c.verb == "show") {
            if (!c.widget.empty() && c.widget != "--grid") throw std::invalid_argument("show or show --grid");
            Show(!c.widget.empty());
        } else if (c.verb == "tabs") {
            ShowTabs();
        } else if (c.verb == "tab") {
            SelectTab(operands.front());
        } else if (c.verb == "click") {
            Act(c, zelbench::Click);
        } else if (c.verb == "check") {
            if (rest != "on" && rest != "off")
                throw std::invalid_argument("check WIDGET on or check WIDGET off");
            Act(c, [on = rest == "on"](ZELDialog* w) { zelbench::SetChecked(w, on); });
        } else if (c.verb == "type") {
            Act(c, [&rest](ZELDialog* w) { zelbench::Enter(w, rest); });
        } else if (c.verb == "spin") {
            const double value = ParseNumber(rest);
            Act(c, [value](ZELDialog* w) { zelbench::SpinAsTyped(w, value); });
        } else if (c.verb == "select") {
            const std::vector<int> indices = ParseIndices(rest);
            Act(c, [&indices](ZELDialog* w) { zelbench::Select(w, indices); });
        } else if (c.verb == "activate") {
            const int index = ParseIndex(rest);
            Act(c, [index](ZELDialog* w) { zelbench::Activate(w, index); });
        } else if (c.verb == "choose") {
            Act(c, [&rest](ZELDialog* w) { zelbench::ChooseType(w, rest); });
        } else if (c.verb == "press") {
            if (rest == "ok")
                Act(c, zelbench::PressOK);
            else if (rest == "apply")
                Act(c, zelbench::PressApply);
            else if (rest == "close")
                Act(c, zelbench::PressClose);
            else
                throw std::invalid_argument("press WIDGET ok, press WIDGET apply or press WIDGET close");
        } else if (c.verb == "closewindow") {
            Act(c, zelbench::CloseWindow);
        } else if (c.verb == "ok") {
            const OkOutcome outcome = dialog_.Ok();
            dirty_ = false;
            refused_ = refused_ || outcome.Refused();
            if (outcome.Saved())
                std::cout << OkReport(outcome) << "\n";
            else
                Fail(OkReport(outcome));
            Show(false);
        } else if (c.verb == "cancel") {
            dialog_.Cancel();
            dirty_ = false;
            std::cout << "cancelled the changes since the last ok\n";
            Show(false);
        } else if (c.verb == "reset") {
            if (!dialog_.ResetCurrent())
                throw std::invalid_argument("reset: this page stores each change at once and has no "
                                            "administrator values");
            dirty_ = true;
            std::cout << "this page shows the administrator values\n";
            Show(false);
        } else if (c.verb == "ack") {
            throw std::invalid_argument("ack: no box is shown");
        }
    }

    // What may follow the words before the cursor, as the operands of the verbs name it.
    std::vector<std::string> Completions(const std::vector<std::string>& before) const {
        std::vector<std::string> candidates;
        if (before.empty()) {
            for (const Verb& verb : kVerbs)
                candidates.push_back(verb.name);
            return candidates;
        }
        const Verb* verb = FindVerb(before[0]);
        if (!verb) return candidates;
        // The operand being typed follows the verb and the operands before it.
        if (before.size() > verb->operands.size()) return candidates;
        const Operand& operand = verb->operands[before.size() - 1];
        switch (operand.completes) {
        case Completion::Widgets: {
            const std::vector<std::string> names = dialog_.WidgetNames();
            candidates.insert(candidates.end(), names.begin(), names.end());
            break;
        }
        case Completion::Tabs:
            for (std::size_t i = 0; i < dialog_.Tabs().size(); ++i)
                candidates.push_back(std::to_string(i + 1));
            for (const OptionsDialog::Tab& tab : dialog_.Tabs())
                candidates.push_back(tab.name);
            break;
        case Completion::ObjectTypes:
            for (const zelbench::ObjectType& type : zelbench::Metadata().types)
                candidates.push_back(type.name);
            break;
        case Completion::Words:
            candidates = operand.words;
            break;
        case Completion::None:
        case Completion::Files:
        case Completion::Folders:
        case Completion::Commands:
            break;
        }
        return candidates;
    }

    OptionsDialog& dialog_;
    LineReader& reader_;
    bool dirty_ = false;
    bool failed_ = false;
    bool refused_ = false; // an ok of which a lock or the file system's permissions refused a change
};

} // namespace

const char* const kWidgetNote = "WIDGET is a widget's number, shown in brackets, its name, or "
                                "WINDOW/NAME for a name inside the open window of that name.";

std::vector<std::pair<std::string, std::string>> DialogCommandRows() {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const Verb& verb : kVerbs) {
        const std::string operands = Shown(verb.operands);
        rows.emplace_back(verb.name + (operands.empty() ? "" : " " + operands), verb.summary);
    }
    return rows;
}

int RunDialog(const Options& options, const Arguments& arguments) {
    try {
        zelbench::OpenStores(options.settingsPath, options.adminPath, options.adminMode);
        zelbench::LoadPlugin(options.libraryPath);
    } catch (const zelbench::StoreError& e) {
        return StoreFailure(e.what());
    } catch (const std::exception& e) {
        return Failure(e.what());
    }
    LineReader reader(LineReader::DefaultHistoryPath());
    return WithOptionsDialog("zelhost", options, arguments, [&reader](OptionsDialog& dialog) {
        Session session(dialog, reader);
        zelbench::SetBoxHandler([&session](const zelbench::Box& box) { session.ShowBox(box); });
        const int status = session.Run();
        zelbench::SetBoxHandler({});
        return status;
    });
}

int WithOptionsDialog(const std::string& who, const Options& options, const Arguments& arguments,
                      const std::function<int(OptionsDialog&)>& run) {
    int status = kExitOk;
    {
        OptionsDialog dialog(options.libraryPath, ScriptPagePaths(arguments));
        for (const std::string& problem : dialog.ScriptPageProblems())
            std::cerr << who << ": no tab for the script-driven page: " << problem << "\n";
        status = dialog.Tabs().empty()
                     ? Failure("the library " + options.libraryPath + " offers no settings page")
                     : run(dialog);
    }
    zelbench::ResetObjectModeler();
    return status;
}

} // namespace zelhost
