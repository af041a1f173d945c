// A script's writes against the schema, as settings set checks them: a declared key refuses a value of the
// wrong type or outside what it takes, and a name the schema does not know is written with a word on
// standard error when it is near a known one.
#include "CaseName.h"
#include "HostTest.h"
#include "TestFiles.h"
#include "TestProcess.h"

#include "zelbench/Settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::HasSubstr;
using zelbench::SettingValue;
using zeltest::ProcessResult;
using zeltest::TempFolder;

// The way a script writes. It selects the object and method that Run calls, whether administrator
// mode is on, and where Stored looks for the result.
enum class Write { Set, AdminValue, Preference };

// One row holds a write and all that is expected of it. A row with an error expects nothing
// stored; a row with only a warning expects the value to be stored all the same.
struct WriteCase {
    const char* name;
    Write write;
    const char* repository;
    const char* key;
    const char* value; // as the script writes it
    const char* error; // the script error's name; empty when the write goes through
    const char* err;   // standard error, whole
    // What the store holds afterwards; {} stands for no value, as after a refused write.
    SettingValue stored;
};

// Limits are tested from both sides: 10001 is refused and 10000 stored, 101 is refused and 100
// stored. The misspelt rows have an empty error because a warning does not stop the write. "own
// repository" is unknown too, but resembles no known name and so draws no warning.
const WriteCase kWrites[] = {
    {"wrong type", Write::Set, "JR4HXNNOpen", "HXNNOpenLockMode", "'yes'", "TypeError", "", {}},
    {"integer for a string", Write::Set, "JR4HXNNOpen", "HXNNGeometryQuality", "3", "TypeError", "", {}},
    {"out of range",
     Write::Set,
     "JR4HXNNOpen",
     "HXNNOpenMaxNbElemBeforeWarningMode",
     "10001",
     "RangeError",
     "",
     {}},
    {"not an allowed value", Write::Set, "JR4HXNNOpen", "HXNNOpenLockMode", "2", "RangeError", "", {}},
    {"misspelt key", Write::Set, "JR4HXNNOpen", "HXNNOpenLockMod", "1", "",
     "zelhost: warning: JR4HXNNOpen has no key \"HXNNOpenLockMod\"; did you mean \"HXNNOpenLockMode\"? "
     "(written all the same)\n",
     1},
    {"misspelt repository", Write::Set, "JR4HXNNOpn", "HXNNOpenLockMode", "1", "",
     "zelhost: warning: no repository \"JR4HXNNOpn\" is known; did you mean \"JR4HXNNOpen\"? "
     "(written all the same)\n",
     1},
    {"own repository", Write::Set, "ZELScriptsOwn", "Count", "'seven'", "", "", std::string("seven")},
    {"known key well written", Write::Set, "JR4HXNNOpen", "HXNNOpenMaxNbElemBeforeWarningMode", "10000", "",
     "", 10000},
    {"administrator wrong type",
     Write::AdminValue,
     "HXNPropagate",
     "SavePreference16",
     "'all'",
     "TypeError",
     "",
     {}},
    {"administrator out of range",
     Write::AdminValue,
     "HXNPropagate",
     "SavePreference16",
     "64",
     "RangeError",
     "",
     {}},
    {"administrator misspelt key", Write::AdminValue, "HXNPropagate", "SavePrefrence16", "1", "",
     "zelhost: warning: HXNPropagate has no key \"SavePrefrence16\"; did you mean \"SavePreference16\"? "
     "(written all the same)\n",
     1},
    {"administrator well written", Write::AdminValue, "HXNPropagate", "SavePreference14", "-1", "", "", -1},
    {"preference wrong type", Write::Preference, "PLMBusinessLogic", "IdString", "3", "TypeError", "", {}},
    {"preference out of range",
     Write::Preference,
     "HXNIdentificationSettingDlg",
     "HXNShowResultsMax",
     "101",
     "RangeError",
     "",
     {}},
    {"preference misspelt key", Write::Preference, "PLMBusinessLogic", "IdStrng", "'x'", "",
     "zelhost: warning: PLMBusinessLogic has no key \"IdStrng\"; did you mean \"IdString\"? "
     "(written all the same)\n",
     std::string("x")},
    // The page's key, which its preference repository does not hold.
    {"preference of a setting", Write::Preference, "HXNIdentificationSettingDlg", "HXNNOpenLockMode", "1", "",
     "zelhost: warning: HXNIdentificationSettingDlg has no key \"HXNNOpenLockMode\"; 'zelhost settings keys' "
     "lists the known ones (written all the same)\n",
     1},
    {"preference well written", Write::Preference, "HXNIdentificationSettingDlg", "HXNShowResultsMax", "100",
     "", "", 100},
};

// GoogleTest finds this by argument-dependent lookup and shows the row's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const WriteCase& c, std::ostream* out) {
    *out << c.name;
}

// Runs zelhost on a user store and an administrator store in the test's folder, then opens the
// same two files in the test process to see what was really written.
class ScriptWritesTest : public zeltest::HostTest {
protected:
    std::string Script(const std::string& source) {
        const std::string path = folder_.File("write.js");
        zeltest::WriteFile(path, source);
        return path;
    }
    std::string User() const { return folder_.File("settings.db"); }
    std::string Admin() const { return folder_.File("admin.db"); }
    // The write in a script that saves it and prints the error that it raised, as "Name: message".
    ProcessResult Run(const WriteCase& c) {
        // The names are put in quotes here, but the value goes into the script as it stands. The
        // table can therefore pass 3 as a number and 'yes' as a string.
        const std::string repository = std::string("'") + c.repository + "'",
                          key = std::string("'") + c.key + "'";
        const char* open = c.write == Write::Preference ? "host.preferenceRepository" : "host.repository";
        const char* method = c.write == Write::AdminValue ? "setAdminValue" : "set";
        // Repositories are committed and then saved; for preference repositories the script calls
        // save alone.
        const std::string save = c.write == Write::Preference ? "r.save();" : "r.commit(); r.save();";
        // For "wrong type" the script tries r.set('HXNNOpenLockMode', 'yes') and prints the
        // TypeError it catches. Saving comes after the catch, so it also happens when the write
        // was refused: a value that had slipped in despite the error would reach the store and be
        // noticed. Catching the error also keeps the exit code at 0.
        const std::string script =
            "var r = " + std::string(open) + "(" + repository + ");\ntry { r." + method + "(" + key + ", " +
            c.value + "); } catch (e) { print(e.name + ': ' + " + "e.message); }\n" + save + "\n";
        std::vector<std::string> args = {"run", Script(script)};
        // A global option, so it goes in front of "run". Zelhost then puts the store options
        // before it: --settings, --admin, --admin-mode, run and the script.
        if (c.write == Write::AdminValue) args.insert(args.begin(), "--admin-mode");
        return Zelhost(args);
    }
    ProcessResult Zelhost(std::vector<std::string> args) {
        args.insert(args.begin(), {"--settings", User(), "--admin", Admin()});
        return zeltest::RunZelhost(folder_, args);
    }
    // Reads the value back at the level it was written to: the user's saved value, the
    // administrator's value or the saved preference. Call it only after the run has ended, so that
    // the files are complete.
    SettingValue Stored(const WriteCase& c) {
        zelbench::OpenStores(User(), Admin());
        switch (c.write) {
        case Write::Set:
            return zelbench::Repository(c.repository).Saved(c.key);
        case Write::AdminValue:
            return zelbench::Repository(c.repository).AdminValue(c.key);
        case Write::Preference:
            return zelbench::PreferenceRepository(c.repository).Saved(c.key);
        }
        // Every enumerator returns above; this covers only a value outside the enumeration.
        return {};
    }

    TempFolder folder_;
};

// The parameter is added in a class of its own, so that ScriptWritesTest can still serve plain
// tests without a table row.
class ScriptWriteTest : public ScriptWritesTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(ScriptWriteTest, IsCheckedAgainstTheSchema) {
    const WriteCase& c = GetParam();
    const ProcessResult run = Run(c);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Tests the first character, so an empty text means that no error is expected. An error must
    // begin with its name and mention the key, while the rest of its message is left open.
    if (*c.error) {
        EXPECT_THAT(run.out, ::testing::StartsWith(std::string(c.error) + ": "));
        EXPECT_THAT(run.out, HasSubstr(c.key));
    } else {
        EXPECT_EQ(run.out, "");
    }
    // Compared whole for every row, so a refused write must not print a warning as well, and a
    // correct one must stay silent.
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(Stored(c), c.stored);
}

// Makes one test of each row. The name generator is needed because the row names contain spaces,
// which GoogleTest does not allow in test names.
INSTANTIATE_TEST_SUITE_P(Writes, ScriptWriteTest, ::testing::ValuesIn(kWrites), zeltest::CaseName());

// A script that writes a misspelt name in a loop hears of it once; another name is another word.
TEST_F(ScriptWritesTest, SaysOfEachUnknownNameOnce) {
    // Administrator mode is on because the loop also calls setAdminValue. The loop writes one
    // misspelt key six times, three times by each method. The last two writes use different keys
    // of one unknown repository, where the repository's name is what gets reported.
    const ProcessResult run =
        Zelhost({"--admin-mode", "run",
                 Script("var r = host.repository('JR4HXNNOpen');\n"
                        "for (var i = 0; i < 3; ++i) { r.set('HXNNOpenLockMod', i); r.setAdminValue"
                        "('HXNNOpenLockMod', i); }\n"
                        "r.set('HXNNOpenRepMod', 1);\n"
                        "host.repository('PLMBusinesLogic').set('IdString', 'x');\n"
                        "host.repository('PLMBusinesLogic').set('IdStrin', 'x');\n")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Nine writes give three lines, in the order in which the names first appear. Comparing the
    // whole list also shows that 'IdStrin' adds no line of its own.
    EXPECT_EQ(
        zeltest::Lines(run.err),
        (std::vector<std::string>{
            "zelhost: warning: JR4HXNNOpen has no key \"HXNNOpenLockMod\"; did you mean "
            "\"HXNNOpenLockMode\"? (written all the same)",
            "zelhost: warning: JR4HXNNOpen has no key \"HXNNOpenRepMod\"; did you mean \"HXNNOpenRepMode\"? "
            "(written all the same)",
            "zelhost: warning: no repository \"PLMBusinesLogic\" is known; did you mean "
            "\"PLMBusinessLogic\"? (written all the same)",
        }));
}

} // namespace
