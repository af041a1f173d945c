// The interactive dialog driven through a pipe, as a script drives it: each run is a process of its own
// on the test's store, its commands one a line on standard input.
#include "Golden.h"
#include "TestFiles.h"
#include "TestProcess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using zeltest::ProcessResult;

constexpr const char* kControl = "ControlPrivilegeAtOpenChkBtn";

// The text after the first "from" up to the next "to", empty when there is none.
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t start = text.find(from);
    if (start == std::string::npos) return "";
    const std::size_t begin = start + from.size();
    return text.substr(begin, text.find(to, begin) - begin);
}

class DialogPipeTest : public ::testing::Test {
protected:
    std::string Store() const { return folder_.File("settings.db"); }
    std::string Admin() const { return folder_.File("admin.db"); }

    ProcessResult Dialog(const std::string& input, const std::vector<std::string>& options = {},
                         const std::vector<std::string>& env = {}) {
        const std::string commands = folder_.File("commands.txt");
        zeltest::WriteFile(commands, input);
        std::vector<std::string> args{"--settings", Store(), "--admin", Admin()};
        args.insert(args.end(), options.begin(), options.end());
        return zeltest::RunZelhost(folder_, args, env, commands);
    }
    ProcessResult Zelhost(const std::vector<std::string>& args) {
        std::vector<std::string> all{"--settings", Store(), "--admin", Admin()};
        all.insert(all.end(), args.begin(), args.end());
        return zeltest::RunZelhost(folder_, all);
    }
    // A key of the open page as the pages read it from the store: the user's value, else its default.
    std::string StoredMode() { return Stored("HXNNOpenEditabilityMode"); }
    std::string StoredMaximum() { return Stored("HXNNOpenMaxNbElemBeforeWarningMode"); }
    std::string Stored(const char* key) { return Zelhost({"settings", "get", "JR4HXNNOpen", key}).out; }

    zeltest::TempFolder folder_;
};

// While the restart box is shown only an empty line or ack closes it; a command typed meanwhile is not
// run, the box is named on standard error, and a pipe's exit status tells that something was refused.
TEST_F(DialogPipeTest, OnlyAnAcknowledgementClosesABox) {
    struct Case {
        const char* input;
        int exitCode;
        const char* error; // on standard error; empty: nothing
        const char* stored;
    };
    // On the open page, 9 is the editability control, whose change shows the restart box.
    const Case cases[] = {
        {"click 9\nok\nquit\n", 1, "the box \"Restart needed\" is shown; \"ok\" was not run", "0\n"},
        {"click 9\n\nok\nquit\n", 0, "", "1\n"},
        {"click 9\nack\nok\nquit\n", 0, "", "1\n"},
        {"click 9\n  ack  \nok\n", 0, "", "1\n"},
        // Leaving with changes not confirmed cancels them, and says so, from a pipe as at the end of input.
        {"click 9\n\nquit\nok\n", 0, "changes not confirmed with ok were cancelled", "0\n"},
        {"click 9\n", 0, "changes not confirmed with ok were cancelled", "0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        std::filesystem::remove(Store());
        const ProcessResult run = Dialog(std::string("tab ZELHXNMainEditor\n") + c.input);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        if (*c.error)
            EXPECT_THAT(run.err, HasSubstr(c.error));
        else
            EXPECT_EQ(run.err, "");
        EXPECT_EQ(StoredMode(), c.stored);
    }
}

// Each mistake is said on standard error, not run, and makes the exit status 1; the session goes on.
TEST_F(DialogPipeTest, RefusedAndFailedCommandsFailThePipe) {
    const std::pair<const char*, const char*> cases[] = {
        {"ack", "ack: no box is shown"},
        {"ok now", "ok: unexpected argument \"now\""},
        {"click", "click: missing WIDGET"},
        {"click 9 10", "click: unexpected argument \"10\""},
        {"select 12 first", "\"first\" is not a line index"},
        {"click 99", "no widget numbered 99"},
        {"tab ZELHXNMainEditor\nclick 12",
         "Forbid edition while another user edits the object (pessimistic locking): it is greyed out."},
        {"show --frames", "show or show --grid"},
        {"frobnicate", "frobnicate: no such command; help lists the commands"},
        {"clik 9", "clik: no such command; did you mean click?"},
        {"tabz", "tabz: no such command; did you mean tabs?"},
        {"tab Opne", "no tab Opne; tabs lists them"},
    };
    for (const auto& [command, error] : cases) {
        SCOPED_TRACE(command);
        const ProcessResult run = Dialog(std::string(command) + "\ntabs\n");
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.err, HasSubstr(error));
        EXPECT_THAT(Between(run.out, "zelhost> tabs\n", "zelhost> "), HasSubstr("tab 1: "));
    }
}

// A refusal says what the person sees: the control by the text beside it, numbers as they are typed, and
// neither the toolkit's classes nor names that no page shows. A fraction is refused where the page shows
// whole numbers, as a value out of range is: what the page shows is what it keeps.
TEST_F(DialogPipeTest, ARefusalIsSaidInThePagesWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"spin 6 99999", "Maximum number of elements opened without a warning: 99999 is more than 10000.\n"},
        {"spin 6 -1", "Maximum number of elements opened without a warning: -1 is less than 0.\n"},
        {"spin 6 2.5", "Maximum number of elements opened without a warning: 2.5 is not a whole number.\n"},
        {"click 12", "Forbid edition while another user edits the object (pessimistic locking): it is greyed "
                     "out.\n"},
        {"click 8", "Lock the editability setting: only your administrator changes it, in an administrator "
                    "session.\n"},
        {"click 2", "Opening objects: it cannot be clicked.\n"},
    };
    for (const auto& [command, said] : cases) {
        SCOPED_TRACE(command);
        std::filesystem::remove(Store());
        // 5 makes the spinner (6) sensitive; ok stores what was kept.
        const ProcessResult run = Dialog(std::string("tab open\nclick 5\n") + command + "\nok\nquit\n");
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, said);
        // The page kept its 1000, the default.
        EXPECT_EQ(StoredMaximum(), "1000\n");
    }
    // The value shown is the value kept.
    std::filesystem::remove(Store());
    const ProcessResult whole = Dialog("tab open\nclick 5\nspin 6 2\nok\nquit\n");
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    EXPECT_THAT(Between(whole.out, "zelhost> spin 6 2\n", "zelhost> "), HasSubstr("[2] Maximum number"));
    EXPECT_EQ(StoredMaximum(), "2\n");
}

// A transcript: tick the control and acknowledge the warning, ok, untick it again and cancel; the page
// after cancel shows what ok committed, and the store holds it.
TEST_F(DialogPipeTest, OkCommitsAndCancelReturnsToIt) {
    const std::string click = std::string("click ") + kControl + "\n";
    const ProcessResult run =
        Dialog("tab ZELHXNMainEditor\n" + click + "\nok\n" + click + "\ncancel\nquit\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::size_t ok = run.out.find("committed every page");
    const std::size_t cancel = run.out.find("cancelled the changes since the last ok");
    ASSERT_NE(ok, std::string::npos);
    ASSERT_NE(cancel, std::string::npos);
    ASSERT_LT(ok, cancel);
    const std::string checked = "[x] Check at open whether another user is editing the object";
    EXPECT_THAT(run.out.substr(0, ok), HasSubstr("+-- Restart needed --"));
    EXPECT_THAT(run.out.substr(0, ok), HasSubstr(checked));
    EXPECT_THAT(run.out.substr(ok, cancel - ok), HasSubstr("[ ] Check at open"));
    EXPECT_THAT(run.out.substr(cancel), HasSubstr(checked));
    EXPECT_EQ(StoredMode(), "1\n");
}

// A tab is reached by its number, its editor or its title as the tab shows it, in any case; a line that
// starts with # is a note, even while a box is shown, and runs nothing.
TEST_F(DialogPipeTest, TabsByTitleAndCommentsAreNotRun) {
    const ProcessResult run = Dialog("# the open page, by its title\n"
                                     "tab open\n"
                                     "click 9\n"
                                     "  # a note while the box is shown neither closes it nor is refused\n"
                                     "\n"
                                     "#ok\n"
                                     "tab Navigation preferences\n"
                                     "tabs\n"
                                     "tab save\n"
                                     "quit\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Nothing confirmed the click: the commented ok did not run.
    EXPECT_EQ(run.err, "changes not confirmed with ok were cancelled\n");
    EXPECT_THAT(Between(run.out, "zelhost> tab open\n", "zelhost> "),
                HasSubstr("ControlPrivilegeAtOpenChkBtn"));
    EXPECT_THAT(Between(run.out, "zelhost> click 9\n", "zelhost> "), HasSubstr("+-- Restart needed --"));
    EXPECT_THAT(Between(run.out, "zelhost> tabs\n", "zelhost> "),
                HasSubstr(" * tab 4: Navigation preferences (NavigationPreferencesPage)\n"));
    EXPECT_THAT(Between(run.out, "zelhost> tab save\n", "zelhost> "), HasSubstr("ListCustoCol"));
    EXPECT_THAT(run.out, Not(HasSubstr("committed every page")));
    EXPECT_EQ(StoredMode(), "0\n");
}

// A box's text is wrapped at the terminal's width (COLUMNS off a terminal), word by word, each line with
// the box's border.
TEST_F(DialogPipeTest, ABoxWrapsWithinTheTerminalsWidth) {
    for (const std::size_t width : {60u, 80u}) {
        SCOPED_TRACE(width);
        const ProcessResult run = Dialog("tab ZELHXNSaveEditor\nactivate ListCustoTyp 0\n\nquit\n", {},
                                         {"COLUMNS=" + std::to_string(width)});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string text = Between(run.out, "+-- Type kept --\n", "+-- press Enter");
        ASSERT_THAT(text, HasSubstr("first chosen type"));
        zeltest::ExpectMatchesGolden(text, std::string(ZEL_GOLDEN_DIR) + "/type_kept_box_" +
                                               std::to_string(width) + ".txt");
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            EXPECT_LE(line.size(), width) << line;
            EXPECT_TRUE(line.starts_with("| ") || line == "|") << line;
        }
    }
}

// The page as a person reads it at 80 columns: state, text, name; no grid places and no spacer labels
// unless asked for, and the numbers the same either way.
TEST_F(DialogPipeTest, DrawsThePageStateFirstWithin80Columns) {
    const ProcessResult run = Dialog("tab ZELHXNMainEditor\nshow --grid\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string page = Between(run.out, "zelhost> tab ZELHXNMainEditor\n", "zelhost> ");
    ASSERT_THAT(page, HasSubstr("[1]"));
    zeltest::ExpectMatchesGolden(page, std::string(ZEL_GOLDEN_DIR) + "/open_page.txt");
    std::istringstream lines(page);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), 80u) << line;
    EXPECT_THAT(page, Not(HasSubstr("ForbidEditionLabel")));
    EXPECT_THAT(page, Not(HasSubstr("[0,1]")));

    const std::string grid = Between(run.out, "zelhost> show --grid\n", "zelhost> ");
    EXPECT_THAT(grid, HasSubstr("[9]      [ ] Check at open whether another user is editing the object\n"
                                "             ControlPrivilegeAtOpenChkBtn [0,1]"));
    EXPECT_THAT(grid, Not(HasSubstr("ForbidEditionLabel")));
}

// A widget that the administrator locked says so on the page, and a person's action on it names the key.
TEST_F(DialogPipeTest, ALockedWidgetNamesTheKey) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"settings", "set", "JR4HXNNOpen", "HXNNOpenEditabilityMode", "0"},
          std::vector<std::string>{"settings", "lock", "JR4HXNNOpen", "HXNNOpenEditabilityMode"}}) {
        std::vector<std::string> admin{"--admin-mode"};
        admin.insert(admin.end(), args.begin(), args.end());
        ASSERT_EQ(Zelhost(admin).exitCode, 0);
    }
    const ProcessResult run = Dialog("tab ZELHXNMainEditor\nclick 9\nquit\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err,
                HasSubstr("Check at open whether another user is editing the object: your administrator "
                          "locked it (the key \"HXNNOpenEditabilityMode\" of \"JR4HXNNOpen\")."));
    EXPECT_THAT(run.out, HasSubstr("[8]      [locked] Lock the editability setting  EditabilityModeLock"));
    EXPECT_THAT(run.out, HasSubstr("[ ] Check at open whether another user is editing the object (locked)"));
    EXPECT_EQ(StoredMode(), "0\n");
}

// Opening the add-attribute window and closing it, by each of its ways, changes nothing: leaving cancels
// nothing and says nothing of it. An attribute that its OK appends is a change.
TEST_F(DialogPipeTest, OpeningAndClosingAWindowIsNoChange) {
    const std::pair<const char*, bool> cases[] = {
        {"press AddAttribute close\n", false},
        {"closewindow AddAttribute\n", false},
        {"choose AddAttribute/HXNIdentificationSettingDlg Part\npress AddAttribute close\n", false},
        {"select AddAttribute/cmbAtt 1\npress AddAttribute ok\n", true},
    };
    for (const auto& [commands, changed] : cases) {
        SCOPED_TRACE(commands);
        const std::string input = folder_.File("commands.txt");
        zeltest::WriteFile(input,
                           std::string("tab ZELHXNIdentificationEditor\nclick addAttBtn\n") + commands);
        const ProcessResult run = zeltest::RunZelhost(folder_, {"--settings", Store(), "--admin", Admin()},
                                                      {"PLMID_ShowAddAttBtn=1"}, input);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        if (changed)
            EXPECT_THAT(run.err, HasSubstr("changes not confirmed with ok were cancelled"));
        else
            EXPECT_EQ(run.err, "");
    }
}

TEST_F(DialogPipeTest, AnAdministratorSessionNamesTheStoreThatOkWrites) {
    const ProcessResult run = Dialog("quit\n", {"--admin-mode"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("options dialog of the administrator: ok writes the administrator store " +
                                   Admin() + ";"));
    const ProcessResult user = Dialog("quit\n");
    EXPECT_THAT(user.out, HasSubstr("options dialog on " + Store() + ";"));
}

// The editors that build no page are named in tabs and by the host object, alike; each of those builds
// no page in a script either, and each other one does.
TEST_F(DialogPipeTest, TabsAndTheHostObjectNameTheEditorsWithoutPage) {
    const std::string script = folder_.File("pages.js");
    zeltest::WriteFile(script, "var without = host.editorsWithoutPage();\n"
                               "print(without.join(','));\n"
                               "['ZELHXNMainEditor', 'ZELHXNIdentificationEditor', 'ZELHXNSaveEditor']"
                               ".forEach(function (name) {\n"
                               "  var built = host.open(name).page !== null;\n"
                               "  if (built === (without.indexOf(name) >= 0)) throw new Error(name);\n"
                               "});\n");
    const ProcessResult run = Zelhost({"run", script});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string without = run.out.substr(0, run.out.find('\n'));

    const ProcessResult tabs = Dialog("tabs\nquit\n");
    ASSERT_EQ(tabs.exitCode, 0) << tabs.err;
    std::string listed;
    for (char c : without)
        listed += c == ',' ? std::string(", ") : std::string(1, c);
    const std::string shown = Between(tabs.out, "zelhost> tabs\n", "zelhost> ");
    if (without.empty())
        EXPECT_THAT(shown, Not(HasSubstr("no page yet")));
    else
        EXPECT_THAT(shown, HasSubstr("   no page yet: " + listed + "\n"));
}

// A page of one's own, given with --page, and one with a syntax error on its second line: the first gets a
// tab after the shipped page's and its handler calls the library; the second is named with its file and line,
// and every other tab works.
TEST_F(DialogPipeTest, APageGivenWithPageHasATabAndABrokenOneIsNamed) {
    const std::string own = folder_.File("own.js"), broken = folder_.File("broken.js");
    zeltest::WriteFile(own, "var page = host.createPage('OwnPage', 'Own page');\n"
                            "var box = page.add('CheckButton', 'OwnChkBtn', 'Own', 0, 0);\n"
                            "var status = page.add('Label', 'OwnStatusLbl', '', 1, 0);\n"
                            "function onOwn() {\n"
                            "    status.setTitle('answered ' + ZELImmHXNBaseUI_ZELHXNNavWintop_Editability(\n"
                            "        [box.checked ? 'Off,On,' : 'On,Off,']));\n"
                            "}\n"
                            "box.onChange('onOwn');\n");
    zeltest::WriteFile(broken, "var page = host.createPage('BrokenPage');\nvar x = 1 +* 2;\n");
    const ProcessResult run =
        Dialog("tab OwnPage\nclick OwnChkBtn\ntab NavigationPreferencesPage\nclick EditabilityChkBtn\n"
               "tab ZELHXNMainEditor\nclick " +
                   std::string(kControl) + "\n\nok\nquit\n",
               {"--page", own, "--page", broken});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("   tab 4: Navigation preferences (NavigationPreferencesPage)\n"
                                   "   tab 5: Own page (OwnPage)\n"));
    EXPECT_THAT(run.out, Not(HasSubstr("BrokenPage")));
    EXPECT_THAT(run.err,
                HasSubstr("zelhost: no tab for the script-driven page: " + broken + ":2: SyntaxError"));
    EXPECT_THAT(Between(run.out, "zelhost> click OwnChkBtn", "zelhost> "),
                HasSubstr("answered FirstActivation  OwnStatusLbl\n"));
    EXPECT_THAT(Between(run.out, "zelhost> click EditabilityChkBtn", "zelhost> "),
                HasSubstr("[x] Check at open whether another user is editing the object\n"
                          "             EditabilityChkBtn\n"));
    EXPECT_EQ(StoredMode(), "1\n");
}

// --page belongs to the dialogs: another command refuses it, before or after its name.
TEST_F(DialogPipeTest, OnlyTheDialogsTakePage) {
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"--page", "own.js", "info"}, {"info", "--page", "own.js"}}) {
        const ProcessResult refused = Zelhost(args);
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_THAT(refused.err, HasSubstr("zelhost: info: unknown option --page\n"));
    }
}

} // namespace
