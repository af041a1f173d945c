// zelhost run: a script file run in the host's kernel with the library's functions, print and host.args.
#include "HostTest.h"
#include "TestFiles.h"
#include "TestProcess.h"

#include "zelbench/Settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <filesystem>

namespace {

using ::testing::HasSubstr;
using zeltest::ProcessResult;
using zeltest::TempFolder;

// Each test gets a fresh fixture and so a fresh temporary folder, which holds its scripts, its
// stores and the TMPDIR of the zelhost it starts. With TMPDIR inside the folder, a test can look
// for the files that a run made there or left behind.
class RunCommandTest : public zeltest::HostTest {
protected:
    // Writes the source under the test's folder and returns the full path, which tests also use to
    // build the messages they expect. Using a name again replaces the earlier script, as the loops
    // over cases do.
    std::string Script(const std::string& name, const std::string& source) {
        const std::string path = folder_.File(name);
        zeltest::WriteFile(path, source);
        return path;
    }
    // Takes env by value because it adds TMPDIR to it. create_directories accepts a folder that is
    // already there, so a test may call this several times and then inspect the same tmp folder.
    ProcessResult Zelhost(const std::vector<std::string>& args, std::vector<std::string> env = {}) {
        std::filesystem::create_directories(folder_.File("tmp"));
        env.push_back("TMPDIR=" + folder_.File("tmp"));
        return zeltest::RunZelhost(folder_, args, env);
    }

    TempFolder folder_;
};

TEST_F(RunCommandTest, PrintsLinesAndSeesItsArguments) {
    // The second print passes bytes beyond ASCII through the script; they have to come out just as
    // they went in.
    const std::string script = Script("args.js", "print('args', host.args.length, host.args.join('|'));\n"
                                                 "print('\xC3\xA9\xF0\x9F\x98\x80');\n");
    // The last argument is empty on purpose. It still counts, so the length is 3 and the joined
    // text ends in a bare "|".
    const ProcessResult run = Zelhost({"run", script, "one", "two words", ""});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "args 3 one|two words|\n\xC3\xA9\xF0\x9F\x98\x80\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(RunCommandTest, CallsTheLibraryFunctions) {
    // The first two functions are called and their results printed. The third is only asked for
    // its type, so it must exist as a function but does not run.
    const std::string script = Script(
        "functions.js", "print(ZELImmHXNBaseUI_ZELHXNNavWintop_Editability(['Off,On,']));\n"
                        "print(ZELImmHXNBaseUI_ZELHXNNavWintop_OpenLight(['On,Off,more']));\n"
                        "print(typeof ZELImmHXNBaseUI_ZELHXNNavWintop_ProductExplorerActivationUpdate);\n");
    const ProcessResult run = Zelhost({"run", script});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "FirstActivation\nOff,more\nfunction\n");
}

// The host object's table is checked whole at start-up, where a member listed twice would stop every run.
TEST_F(RunCommandTest, InstallsTheHostObject) {
    // A single print of four values gives one line with spaces between them, so one comparison
    // covers them all.
    const std::string script = Script(
        "members.js", "print(typeof host.open, typeof host.editability.applied, host.session.current,\n"
                      "      typeof host.repository('JR4HXNNOpen').get);\n");
    const ProcessResult run = Zelhost({"run", script});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "function object HXN function\n");
    EXPECT_EQ(run.err, "");
}

// A script finds what it can call: Object.keys lists the members of the host object and of what it gives out.
TEST_F(RunCommandTest, ListsTheMembersOfTheHostAndOfWhatItGivesOut) {
    // object is a script expression that is pasted into Object.keys(...). members is a selection,
    // not the full list: the test asks that each one is listed and lets other members pass.
    const struct {
        const char* object;
        std::vector<std::string> members;
    } cases[] = {
        {"host", {"env", "find", "render", "boxes", "repository", "editability"}},
        {"host.repository('JR4HXNNOpen')", {"get", "set", "save", "locked", "setAdminValue", "keys"}},
        {"host.open('ZELHXNMainEditor')", {"build", "commit", "page"}},
        {"host.open('ZELHXNMainEditor').page",
         {"name", "sensitive", "children", "click", "setChecked", "pressOK"}},
    };
    for (const auto& c : cases) {
        // The doubled backslash leaves \n for the script to interpret, so each member name is
        // printed on its own line. Whole lines are then compared, and a longer name that merely
        // contains "get" does not count as "get".
        const std::string script =
            Script("keys.js", std::string("print(Object.keys(") + c.object + ").join('\\n'));\n");
        const ProcessResult run = Zelhost({"run", script});
        // A failed run ends the test here, since its output would list nothing useful. The checks
        // below go on after a failure and so report every absent member.
        ASSERT_EQ(run.exitCode, 0) << c.object << ": " << run.err;
        const std::vector<std::string> listed = zeltest::Lines(run.out);
        for (const std::string& member : c.members)
            EXPECT_NE(std::find(listed.begin(), listed.end(), member), listed.end())
                << c.object << " lists no " << member << ": " << run.out;
    }
}

TEST_F(RunCommandTest, UncaughtErrorExitsOneWithFileAndLine) {
    const std::string thrown = Script("thrown.js", "print('before');\n\nthrow new Error('boom');\n");
    ProcessResult run = Zelhost({"run", thrown});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "before\n");
    EXPECT_EQ(run.err, thrown + ":3: Error: boom\n");

    const std::string syntax = Script("syntax.js", "var ok = 1;\nvar = ;\n");
    run = Zelhost({"run", syntax});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr(syntax + ":2: SyntaxError"));
}

TEST_F(RunCommandTest, UsageAndStartUpErrorsExitTwo) {
    // Exit code 2 stands apart from the 1 of an uncaught script error: here the command line, a
    // file, the library or a store is at fault.
    ProcessResult run = Zelhost({"run"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.err, HasSubstr("zelhost: run: missing FILE.js"));

    const std::string missing = folder_.File("missing.js");
    run = Zelhost({"run", missing});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.err, HasSubstr(missing));

    // A folder opens like a file but reads as nothing: no script, not an empty one.
    const std::string folder = folder_.File("scripts.js");
    std::filesystem::create_directories(folder);
    run = Zelhost({"run", folder});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.err, HasSubstr(folder));

    // The script itself is valid, so the failures of the next two runs come from the options
    // alone. Empty standard output shows that it did not start without its library.
    const std::string script = Script("fine.js", "print('never');\n");
    run = Zelhost({"--library", folder_.File("nolib.so"), "run", script});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, HasSubstr("nolib.so"));

    const std::string corrupt = folder_.File("corrupt.db");
    zeltest::WriteFile(corrupt, "this is no store");
    run = Zelhost({"--settings", corrupt, "run", script});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.err, HasSubstr(corrupt));
    // A file that is not a store must be refused and kept byte for byte, not replaced by a new
    // store.
    EXPECT_EQ(zeltest::ReadFile(corrupt), "this is no store");

    // A sandbox's store that cannot be made (no file may grow here) fails the run, though the library's
    // function went on with its defaults.
    const std::string light =
        Script("light.js", "print(ZELImmHXNBaseUI_ZELHXNNavWintop_OpenLight(['On,Off']));\n");
    // prlimit has to be the program that is started, so this goes round the Zelhost helper. The
    // tmp folder is there already because the earlier calls of that helper made it.
    run = zeltest::RunProcess({"prlimit", "--fsize=0", ZEL_ZELHOST_PATH, "run", light},
                              {"TMPDIR=" + folder_.File("tmp")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "Off\n");
    EXPECT_THAT(run.err, HasSubstr("settings.db cannot be created"));
    EXPECT_TRUE(std::filesystem::is_empty(folder_.File("tmp"))) << "the sandbox was left behind";
}

// The host only records what went wrong; zelhost prints it on standard error as it happens.
TEST_F(RunCommandTest, PrintsWhatWentWrongInsideTheHost) {
    // The test spoils a resource file, so it works on a copy and leaves the source tree as it was.
    const std::string resources = folder_.File("resources");
    std::filesystem::copy(ZEL_SOURCE_DIR "/resources", resources, std::filesystem::copy_options::recursive);
    const std::string file = resources + "/resources/ZELHXNMainOpenOptionsDlg.resource";
    std::string text = zeltest::ReadFile(file);
    // Without a final newline the added text would join the last line. Once it is there, the
    // newlines counted plus one give the number of the added line: three lines make three
    // newlines, so the bad line is number 4.
    if (!text.empty() && text.back() != '\n') text += '\n';
    const auto line = std::count(text.begin(), text.end(), '\n') + 1;
    zeltest::WriteFile(file, text + "a line without its equals sign\n");

    // The title is fetched but not printed, so the expected output does not depend on the wording
    // in the resources.
    const std::string script =
        Script("open.js", "var page = host.open('ZELHXNMainEditor').page;\n"
                          "var title = page.find('ControlPrivilegeAtOpenChkBtn').title;\n"
                          "print('opened');\n");
    const ProcessResult run = Zelhost({"run", script}, {"ZEL_RESOURCE_DIR=" + resources});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "opened\n");
    // Compared whole, so the message must come exactly once and with nothing beside it, while the
    // script still succeeds.
    EXPECT_EQ(run.err, file + ":" + std::to_string(line) + ": expected \"Key = Text\"; line skipped\n");
}

TEST_F(RunCommandTest, WorksOnATemporaryStoreUnlessOneIsGiven) {
    const std::string script =
        Script("light.js", "print(ZELImmHXNBaseUI_ZELHXNNavWintop_OpenLight(['On,Off']));\n");
    ProcessResult run = Zelhost({"run", script});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Off\n");
    // Neither the default store nor a leftover of the temporary one.
    EXPECT_FALSE(std::filesystem::exists(folder_.File("config/zelhost/settings.db")));
    EXPECT_TRUE(std::filesystem::is_empty(folder_.File("tmp")));

    const std::string store = folder_.File("mine.db");
    run = Zelhost({"--settings", store, "run", script});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The run has ended, so this process reads what it left in the store. The script never calls
    // save itself; the value was stored by the library function.
    zelbench::OpenStores(store, folder_.File("admin.db"));
    EXPECT_EQ(zelbench::Repository("JR4HXNNOpen").Saved("HXNNGeometryQuality"),
              zelbench::SettingValue(std::string("Optimized")));
}

// The sandbox's stores are made when the script first reaches a setting, not before: a script that reads
// none writes no file. Each script stops at its print, so that the sandbox is looked at while it runs.
TEST_F(RunCommandTest, MakesTheSandboxStoresOnceASettingIsReached) {
    // The endless loops keep zelhost alive while its folder is examined. In the last two cases the
    // setting is reached before anything is printed, so the first output proves that the stores
    // should be there by then.
    const struct {
        const char* script;
        bool storesMade;
    } cases[] = {
        {"print('running'); for (;;) {}", false},
        {"print(ZELImmHXNBaseUI_ZELHXNNavWintop_OpenLight(['On,Off'])); for (;;) {}", true},
        {"host.repository('R').get('K'); print('running'); for (;;) {}", true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.script);
        const std::string tmp = folder_.File("tmp");
        std::filesystem::create_directories(tmp);
        // Started as a Process, not through the helper, because the test has to act while the
        // script is still running. XDG_CONFIG_HOME keeps the configuration inside the test's
        // folder.
        zeltest::Process run({ZEL_ZELHOST_PATH, "run", "--timeout", "60", Script("wait.js", test.script)},
                             {"TMPDIR=" + tmp, "XDG_CONFIG_HOME=" + folder_.File("config")});
        ASSERT_TRUE(run.AwaitOutput());
        std::vector<std::string> files;
        // Each entry of tmp is taken as a sandbox folder and its files are listed by name. This
        // has to happen before the signal, since the sandbox is expected to be gone afterwards.
        for (const auto& sandbox : std::filesystem::directory_iterator(tmp))
            for (const auto& file : std::filesystem::directory_iterator(sandbox.path()))
                files.push_back(file.path().filename().string());
        // SIGTERM can be handled, unlike SIGKILL, so zelhost has the chance to remove its sandbox.
        // Finish comes before the last check, which looks for leftovers.
        run.Kill(SIGTERM);
        run.Finish();
        EXPECT_EQ(std::count(files.begin(), files.end(), "settings.db"), test.storesMade ? 1 : 0)
            << ::testing::PrintToString(files);
        // Having no settings.db is not enough for a script that reads no setting: no file of any
        // name may be there.
        if (!test.storesMade) {
            EXPECT_TRUE(files.empty()) << ::testing::PrintToString(files);
        }
        EXPECT_TRUE(std::filesystem::is_empty(tmp)) << "the sandbox was left behind";
    }
}

} // namespace
