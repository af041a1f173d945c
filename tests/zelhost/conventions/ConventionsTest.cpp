// zelhost's command line as the shell's tools have it: help in every usual form, the version, options in
// both forms and on either side of the command, misuse named first and then where help is.
#include "TestFiles.h"
#include "TestProcess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using zeltest::ProcessResult;

// Gives each test a fresh folder that its runs of zelhost share, so that what one run saves a
// later run can read. Store() is a path apart from the redirected configuration folder, so a run
// uses it when --settings names it.
class ConventionsTest : public ::testing::Test {
protected:
    ProcessResult Zelhost(const std::vector<std::string>& args) { return zeltest::RunZelhost(folder_, args); }
    std::string Store() const { return folder_.File("settings.db"); }

    zeltest::TempFolder folder_;
};

TEST_F(ConventionsTest, HelpInEveryFormGoesToStandardOutput) {
    // This output is the yardstick for the other forms below, hence the ASSERT on its exit code.
    const ProcessResult program = Zelhost({"--help"});
    ASSERT_EQ(program.exitCode, 0);
    EXPECT_THAT(program.out, StartsWith("Usage: zelhost [OPTION...] [COMMAND [ARG...]]\n"));
    // The line break, the two spaces and the space after match an entry of the option list, so
    // that a mention in running text is not enough.
    for (const char* option :
         {"--settings PATH", "--admin PATH", "--admin-mode", "--library PATH", "-h, --help", "--version"})
        EXPECT_THAT(program.out, HasSubstr("\n  " + std::string(option) + " ")) << option;

    const std::vector<std::vector<std::string>> same = {{"-h"}, {"help"}, {"--settings", Store(), "--help"}};
    for (const auto& args : same) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const ProcessResult help = Zelhost(args);
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_EQ(help.out, program.out);
        EXPECT_EQ(help.err, "");
    }

    for (const std::string command : {"dialog", "help", "info", "run", "serve", "settings"}) {
        SCOPED_TRACE(command);
        EXPECT_THAT(program.out, HasSubstr("\n  " + command));
        // The command's own --help is the reference, and the three other ways to ask must print
        // the same text.
        const ProcessResult own = Zelhost({command, "--help"});
        EXPECT_EQ(own.exitCode, 0);
        EXPECT_THAT(own.out, StartsWith("Usage: zelhost [OPTION...] " + command));
        EXPECT_EQ(own.err, "");
        for (const auto& args :
             std::vector<std::vector<std::string>>{{command, "-h"}, {"help", command}, {"--help", command}})
            EXPECT_EQ(Zelhost(args).out, own.out) << ::testing::PrintToString(args);
    }
    const ProcessResult settings = Zelhost({"settings", "get", "--help"});
    EXPECT_EQ(settings.exitCode, 0);
    EXPECT_THAT(settings.out, HasSubstr("\n  get [--show-origin] REPO KEY\n"));
}

TEST_F(ConventionsTest, VersionAndManualPage) {
    const ProcessResult version = Zelhost({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // regex_match takes the whole output: "zelhost 1.2.3" with its line end passes, "zelhost 1.2"
    // or a second line does not.
    EXPECT_TRUE(std::regex_match(version.out, std::regex("zelhost [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << version.out;

    // The manual page says what the help says: every option and command.
    const ProcessResult man = Zelhost({"help", "--man"});
    EXPECT_EQ(man.exitCode, 0);
    EXPECT_THAT(man.out, StartsWith(".TH ZELHOST 1 "));
    // In the page a hyphen is written as backslash and hyphen, so the literal "\\-\\-port N" looks
    // for "\-\-port N".
    for (const char* term : {"\\-\\-settings PATH", "\\-\\-admin\\-mode", "\\-\\-library PATH",
                             "\\-\\-port N", ".B settings SUBCOMMAND", ".B run FILE.js",
                             ".B get [\\-\\-show\\-origin] REPO KEY", ".B click WIDGET"})
        EXPECT_THAT(man.out, HasSubstr(term)) << term;
    // The sections after the commands and options, in a manual page's order, with what each must name.
    const std::vector<std::pair<std::string, std::vector<std::string>>> sections = {
        {".SH OPTIONS", {}},
        {".SH EXIT STATUS", {".B 0", ".B 1", ".B 2", ".B 3", "administrator lock"}},
        {".SH ENVIRONMENT",
         {".B OpportunisticWarning", ".B NoPessimisticWarning", ".B OpenRepsWithout3DPreference",
          ".B Desactivate_WarningRestart", ".B PLMID_ShowAddAttBtn", ".B ZEL_RESOURCE_DIR",
          ".B XDG_CONFIG_HOME", ".B XDG_STATE_HOME"}},
        {".SH FILES", {".B /etc/zelhost/admin.db", ".B $XDG_CONFIG_HOME/zelhost/settings.db"}},
        {".SH EXAMPLES",
         {".B zelhost \\-\\-page mypage.js serve", ".B zelhost settings get \\-\\-show\\-origin"}},
        {".SH SEE ALSO", {"zelhost help scripting"}},
    };
    // Marks where the last heading was found; each search starts behind it, so a section out of
    // order counts as missing.
    std::size_t at = 0;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const auto& [heading, names] = sections[i];
        SCOPED_TRACE(heading);
        const std::size_t start = man.out.find("\n" + heading + "\n", at);
        ASSERT_NE(start, std::string::npos) << "the section, after the one before it";
        // The search starts one character on, since start itself is the line break before this
        // heading. When no section follows, end is npos, and substr then runs to the end of the
        // page.
        const std::size_t end = man.out.find("\n.SH ", start + 1);
        const std::string section = man.out.substr(start, end - start);
        for (const std::string& name : names)
            EXPECT_THAT(section, HasSubstr(name));
        at = start + 1;
    }
}

// Misuse exits 2 with the error first and then one line that says where help is.
TEST_F(ConventionsTest, MisuseIsNamedThenWhereHelpIs) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
        const char* help; // the command whose help is meant; empty: the program's
    };
    // Where two arguments are missing the error names both, as "get" alone shows against "get R".
    // --port is refused by info though serve takes it, so an option is checked against its
    // command. The lock case is complete in its arguments and fails only for want of --admin-mode.
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option --frobnicate", ""},
        {{"frobnicate"}, "unknown command \"frobnicate\"", ""},
        {{"--settings"}, "--settings: missing PATH", ""},
        {{"--admin-mode=yes", "info"}, "--admin-mode takes no value", ""},
        {{"help", "frobnicate"}, "help: unknown command \"frobnicate\"", ""},
        {{"info", "--frobnicate"}, "info: unknown option --frobnicate", "info"},
        {{"info", "--port", "1"}, "info: unknown option --port", "info"},
        {{"info", "more"}, "info: unexpected argument \"more\"", "info"},
        {{"run"}, "run: missing FILE.js", "run"},
        {{"serve", "--port"}, "serve: --port: missing N", "serve"},
        {{"serve", "--port=http"},
         "serve: --port needs a port number from 1 to 65535, not \"http\"",
         "serve"},
        {{"dialog", "now"}, "dialog: unexpected argument \"now\"", "dialog"},
        {{"settings"}, "settings: missing SUBCOMMAND", "settings"},
        {{"settings", "frobnicate"}, "settings: unknown subcommand \"frobnicate\"", "settings"},
        {{"settings", "get", "R"}, "settings get: missing KEY", "settings"},
        {{"settings", "get"}, "settings get: missing REPO and KEY", "settings"},
        {{"settings", "set", "R"}, "settings set: missing KEY and VALUE", "settings"},
        {{"settings", "list", "R", "extra"}, "settings list: unexpected argument \"extra\"", "settings"},
        {{"settings", "get", "--force", "R", "K"}, "settings get takes no --force", "settings"},
        {{"settings", "lock", "R", "K"},
         "settings lock changes the administrator store and needs --admin-mode",
         "settings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        // A valid option goes first in each run, so the bare "--settings" case is a second one
        // whose PATH is missing, and a run that wrongly went on would use the test's store.
        std::vector<std::string> args{"--settings", Store()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProcessResult run = Zelhost(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        // With "info" the last line reads try 'zelhost info --help'; with an empty name it is try
        // 'zelhost --help', with no double space.
        const std::string help = *c.help ? std::string(c.help) + " " : "";
        EXPECT_EQ(run.err, "zelhost: " + std::string(c.error) + "\ntry 'zelhost " + help + "--help'\n");
    }
}

// An option after the command counts as one before it, in either form; "--" ends the options, and a
// negative number is no option.
TEST_F(ConventionsTest, OptionsAfterTheCommandCount) {
    // The runs put --force after the values, between command and subcommand, and after the
    // subcommand, and each stores one key of R in the same store. -7 must arrive as a value
    // without "--", while --literal needs it.
    const std::vector<std::vector<std::string>> sets = {
        {"settings", "set", "R", "a", "1", "--settings", Store(), "--force"},
        {"settings", "--force", "--settings=" + Store(), "set", "R", "b", "-7"},
        {"--settings", Store(), "settings", "set", "--force", "R", "c", "--", "--literal"},
    };
    for (const auto& args : sets) {
        const ProcessResult set = Zelhost(args);
        EXPECT_EQ(set.exitCode, 0) << ::testing::PrintToString(args) << set.err;
    }
    // A separate process reads the store, so the values must have been saved; in the listing the
    // options and the "--" have left no trace.
    const ProcessResult list = Zelhost({"settings", "list", "R", "--settings=" + Store()});
    EXPECT_EQ(list.exitCode, 0) << list.err;
    EXPECT_EQ(list.out, "a = 1\nb = -7\nc = --literal\n");

    const ProcessResult info = Zelhost({"info", "--library=" + std::string(ZEL_PLUGIN_PATH)});
    EXPECT_EQ(info.exitCode, 0) << info.err;
    EXPECT_THAT(info.out, StartsWith(std::string("library ") + ZEL_PLUGIN_PATH));
}

// What follows a script's file is the script's, options too; before it they are zelhost's.
TEST_F(ConventionsTest, OptionsAfterTheScriptAreTheScripts) {
    const std::string script = folder_.File("args.js");
    // The script prints its arguments and saves a key, so the run shows both what the script was
    // given and which store zelhost used.
    zeltest::WriteFile(script, "print(host.args.join('|'));\n"
                               "host.repository('R').set('k', 1); host.repository('R').commit();\n"
                               "host.repository('R').save();\n");
    // The first --settings stands before the script and names the store; the second, with
    // "elsewhere" and -h, must reach the script unread.
    const ProcessResult run =
        Zelhost({"run", "--settings", Store(), script, "--settings", "elsewhere", "-h"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "--settings|elsewhere|-h\n");
    // The key is found in Store(), so the later --settings did not redirect the run.
    EXPECT_EQ(Zelhost({"--settings", Store(), "settings", "get", "R", "k"}).out, "1\n");
}

} // namespace
