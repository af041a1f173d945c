// zelhost settings against the schema of the keys: refusals of names and values it does not know with the
// nearest known name, --force, where each value comes from, and dump and load between stores.
#include "HostTest.h"
#include "TestFiles.h"
#include "TestProcess.h"
#include "zelbench/Settings.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using ::testing::HasSubstr;
using zelbench::SettingValue;
using zeltest::ProcessResult;
using zeltest::TempFolder;

// Each test starts zelhost as a child process on a user store and an administrator store in a
// temporary folder, then checks the exit code, the two output streams and what the stores hold.
// Settings builds the command line, Done is the same for steps that must succeed, and Saved reads
// the user store from the test process itself. The tests share no stores, because googletest
// builds a new fixture, and so a new folder, for each one. Refusals and bad files are tables of
// rows run by one parameterised test each. The dump and load tests add a second folder, so that
// what leaves one pair of stores can be loaded into another.
class SchemaCommandsTest : public zeltest::HostTest {
protected:
    // zelhost settings on the stores of a folder (the test's own by default).
    ProcessResult Settings(const std::vector<std::string>& args, bool adminMode = false,
                           const std::string& store = "", const std::string& input = "/dev/null") {
        // An empty store means the test's own folder. Another folder changes just the two store
        // paths: the process itself is still run with folder_.
        const std::string folder = store.empty() ? folder_.Path() : store;
        // Options of zelhost itself come before the word settings and options of the command after
        // it, so --admin-mode is pushed here while --force or --show-origin arrive in args.
        std::vector<std::string> all{"--settings", folder + "/settings.db", "--admin", folder + "/admin.db"};
        if (adminMode) all.push_back("--admin-mode");
        all.push_back("settings");
        all.insert(all.end(), args.begin(), args.end());
        // The last argument is the standard input of the child. The default /dev/null gives end of
        // file at once, so a command that reads it cannot wait on the terminal of the test run;
        // the load of \"-\" passes a file here instead.
        return zeltest::RunZelhost(folder_, all, {}, input);
    }
    // A failed ASSERT returns from this helper and not from the test that called it: the test is
    // marked as failed but goes on to its next line.
    void Done(const std::vector<std::string>& args, bool adminMode = false) {
        const ProcessResult result = Settings(args, adminMode);
        ASSERT_EQ(result.exitCode, 0) << result.err;
    }
    // What this process reads from the user store now.
    SettingValue Saved(const std::string& repository, const std::string& key) {
        // Reset and open are repeated on each call because child processes write the store between
        // calls. The value is thus read after the last child has ended, not from stores opened
        // before it wrote.
        zelbench::ResetSettings();
        zelbench::OpenStores(folder_.File("settings.db"), folder_.File("admin.db"), false);
        // Returns the typed value, so a test can tell the integer 2 from the text \"2\". A key
        // that the store does not hold gives an empty SettingValue, which is how a test checks a
        // removal.
        return zelbench::Repository(repository).Saved(key);
    }
    // Holds both stores and the files that the tests write. The paths built by Settings and Saved
    // must name the same two files in it, or a test would write one store and read another.
    TempFolder folder_;
};

// One refused command: args follow the word settings, and said is a part of what standard error
// must hold, so a row may give the whole message or just the hint that matters to it.
struct Refusal {
    const char* name;
    std::vector<std::string> args;
    const char* said;
    // Status 2 is for a command that is refused. The get rows override it with 1, the status of a
    // read that finds no value, so a script can ask for a key without taking its absence for a
    // wrong call.
    int exitCode = 2;
};

// clang-format off
const Refusal kRefusals[] = {
    {"unknown repository",      {"set", "JR4HXNOpen", "HXNNOpenLockMode", "1"},
     "settings set: no repository \"JR4HXNOpen\" is known; did you mean \"JR4HXNNOpen\"? (--force writes it anyway)"},
    {"repository in lower case", {"set", "hxnpropagate", "SavePreference14", "1"},
     "did you mean \"HXNPropagate\"?"},
    {"unknown key",             {"set", "JR4HXNNOpen", "HXNNOpenLockMod", "1"},
     "settings set: JR4HXNNOpen has no key \"HXNNOpenLockMod\"; did you mean \"HXNNOpenLockMode\"? (--force writes it anyway)"},
    {"name far from any",       {"set", "JR4HXNNOpen", "Colour", "1"},
     "settings set: JR4HXNNOpen has no key \"Colour\"; 'zelhost settings keys' lists the known ones"},
    {"text for an integer",     {"set", "JR4HXNNOpen", "HXNNOpenLockMode", "yes"},
     "settings set: HXNNOpenLockMode holds an integer (integer 0|1), not a string (--force writes it anyway)"},
    {"value not allowed",       {"set", "JR4HXNNOpen", "HXNNOpenLockMode", "2"},
     "settings set: 2 is outside what HXNNOpenLockMode takes (integer 0|1) (--force writes it anyway)"},
    {"value out of range",      {"set", "HXNIdentificationSettingDlg", "HXNShowResultsMax", "101"},
     "settings set: 101 is outside what HXNShowResultsMax takes (integer 0..100)"},
    {"below the range",         {"set", "JR4HXNNOpen", "HXNNOpenMaxNbElemBeforeWarningMode", "-1"},
     "-1 is outside what HXNNOpenMaxNbElemBeforeWarningMode takes (integer 0..10000)"},
    {"describe an unknown key", {"describe", "HXNPropagate", "SavePrefrence16"},
     "settings describe: HXNPropagate has no key \"SavePrefrence16\"; did you mean \"SavePreference16\"?\n"},
    {"keys of an unknown repository", {"keys", "PLMBusinesLogic"},
     "settings keys: no repository \"PLMBusinesLogic\" is known; did you mean \"PLMBusinessLogic\"?"},
    // A read of a name that nothing holds finds no value, as for an unset key.
    {"get of an unknown key",   {"get", "JR4HXNNOpen", "HXNNOpenLockMod"},
     "settings get: JR4HXNNOpen has no key \"HXNNOpenLockMod\"; did you mean \"HXNNOpenLockMode\"?\n", 1},
    {"get of an unknown repository", {"get", "JR4HXNNOpn", "HXNNOpenLockMode"},
     "settings get: no repository \"JR4HXNNOpn\" is known; did you mean \"JR4HXNNOpen\"?\n", 1},
    {"get of a name far from any", {"get", "JR4HXNNOpen", "Colour"},
     "settings get: JR4HXNNOpen has no key \"Colour\"; 'zelhost settings keys' lists the known ones\n", 1},
    // The other commands that read or change what is stored take a name that nothing holds for a typo.
    {"list of an unknown repository", {"list", "JR4HXNNOpn"},
     "settings list: no repository \"JR4HXNNOpn\" is known and nothing of it is stored; did you mean "
     "\"JR4HXNNOpen\"?\n"},
    {"list --all of an unknown repository", {"list", "--all", "JR4HXNNOpn"},
     "did you mean \"JR4HXNNOpen\"?\n"},
    {"dump of an unknown repository", {"dump", "HXNPropagat"},
     "settings dump: no repository \"HXNPropagat\" is known and nothing of it is stored; did you mean "
     "\"HXNPropagate\"?\n"},
    {"unset of an unknown key", {"unset", "JR4HXNNOpen", "HXNNOpenLockMod"},
     "settings unset: JR4HXNNOpen has no key \"HXNNOpenLockMod\" and nothing of it is stored; did you mean "
     "\"HXNNOpenLockMode\"?\n"},
    {"unset of an unknown repository", {"unset", "JR4HXNNOpn", "HXNNOpenLockMode"},
     "settings unset: no repository \"JR4HXNNOpn\" is known and nothing of it is stored; did you mean "
     "\"JR4HXNNOpen\"?\n"},
    {"reset of an unknown repository", {"reset", "JR4HXNNOpn"},
     "settings reset: no repository \"JR4HXNNOpn\" is known and nothing of it is stored; did you mean "
     "\"JR4HXNNOpen\"?\n"},
};
// clang-format on

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

// Joins the store helpers with a row of the table. Each row is a test of its own with fresh
// stores, so a row that did write something could not affect the next.
class RefusalTest : public SchemaCommandsTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusalTest, IsRefusedWithTheNearestKnownNameAndChangesNothing) {
    const Refusal& refusal = GetParam();
    // Gives the store something to lose. If \"reset JR4HXNNOpn\" acted on its nearest name
    // JR4HXNNOpen instead of refusing, this value would go and the comparison of the bytes below
    // would fail.
    Done({"set", "JR4HXNNOpen", "HXNNOpenLockMode", "1"});
    const std::string before = zeltest::ReadFile(folder_.File("settings.db"));
    const ProcessResult result = Settings(refusal.args);
    EXPECT_EQ(result.exitCode, refusal.exitCode);
    // Standard output stays empty even for get, so a script that captures the value receives
    // nothing and not the text of the message.
    EXPECT_EQ(result.out, "");
    EXPECT_THAT(result.err, ::testing::StartsWith("zelhost: settings "));
    EXPECT_THAT(result.err, HasSubstr(refusal.said));
    // Comparing bytes is stricter than reading the values back: it also catches a write that
    // leaves the values equal but alters the file.
    EXPECT_EQ(zeltest::ReadFile(folder_.File("settings.db")), before);
}

// googletest takes only letters, digits and underscores in the name of a parameterised test, and
// the names must differ within a suite. The readable row name is therefore converted: \"list --all
// of an unknown repository\" becomes \"list___all_of_an_unknown_repository\".
INSTANTIATE_TEST_SUITE_P(Settings, RefusalTest, ::testing::ValuesIn(kRefusals), [](const auto& info) {
    std::string name = info.param.name;
    // The cast is needed because isalnum is undefined for a negative char. Two names that differ
    // just in punctuation would end up equal here, so rows must differ in their letters or digits.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

// Covers both kinds of refusal that --force lifts: a value outside 0|1 for a known key, and a
// repository that the schema does not know. The value 2 is still stored as an integer, while
// \"blue\" is stored as text.
TEST_F(SchemaCommandsTest, ForceWritesWhatTheSchemaRefuses) {
    Done({"set", "--force", "JR4HXNNOpen", "HXNNOpenLockMode", "2"});
    Done({"set", "--force", "Site", "Colour", "blue"});
    EXPECT_EQ(Saved("JR4HXNNOpen", "HXNNOpenLockMode"), SettingValue{2});
    EXPECT_EQ(Saved("Site", "Colour"), SettingValue{std::string("blue")});
}

// The type comes from the schema and not from the look of the argument. Taken for a number,
// \"0042\" would become 42 and lose its zeros. No --force is needed, since the key is known and
// text is what it holds.
TEST_F(SchemaCommandsTest, AKnownStringKeyKeepsDigitsAsText) {
    Done({"set", "HXNIdentificationSettingDlg", "PLMSiteIdentifier", "0042"});
    EXPECT_EQ(Saved("HXNIdentificationSettingDlg", "PLMSiteIdentifier"), SettingValue{std::string("0042")});
}

// Sets up one key for each origin: the lock mode in the user store, the search mode in the
// administrator store, the editability mode there too and then locked, and the rest left to
// defaults or without a value.
TEST_F(SchemaCommandsTest, ShowOriginTellsUserAdministratorDefaultAndLocked) {
    Done({"set", "JR4HXNNOpen", "HXNNOpenLockMode", "1"});
    Done({"set", "JR4HXNNOpen", "HXNNOpenSearchMode", "1"}, true);
    Done({"set", "JR4HXNNOpen", "HXNNOpenEditabilityMode", "1"}, true);
    Done({"lock", "JR4HXNNOpen", "HXNNOpenEditabilityMode"}, true);
    // Run as a user, so the search mode shows the administrator's 1: the user store holds nothing
    // for it that would come first.
    const ProcessResult list = Settings({"list", "--all", "--show-origin", "JR4HXNNOpen"});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    const std::vector<std::string> lines = zeltest::Lines(list.out);
    // Contains compares whole lines, so the column widths are part of the test: the origin is
    // padded to 14 characters, which is \"administrator\" and one blank.
    for (const char* line : {"user          HXNNOpenLockMode = 1", "administrator HXNNOpenSearchMode = 1",
                             "administrator HXNNOpenEditabilityMode = 1 (locked)",
                             "default       HXNNOpenMaxNbElemBeforeWarningMode = 1000",
                             "unset         HXNNGeometryQuality (unset)"})
        EXPECT_THAT(lines, ::testing::Contains(line)) << list.out;
    // The count catches keys that are missing from the list or printed twice, which the five lines
    // above would not. It follows the schema: a key added to this repository changes the number.
    EXPECT_EQ(lines.size(), 17u) << "every key of the open page's repository";
    // Without --all, the keys that hold something; the origin is the administrator's own in its session.
    // The lock of the editability mode locks its lock group, the four mode keys, which hold no value.
    const ProcessResult admin = Settings({"list", "--show-origin", "JR4HXNNOpen"}, true);
    // The comparison is of the whole text, so it also shows that the user's HXNNOpenLockMode = 1
    // is absent from an administrator session. Names are in byte order, capitals before small
    // letters: WarnOpport, WarnPess, Warning.
    EXPECT_EQ(admin.out, "administrator HXNNOpenEditabilityMode = 1 (locked)\n"
                         "default       HXNNOpenForbidEditionMode = 0 (locked)\n"
                         "administrator HXNNOpenSearchMode = 1\n"
                         "default       HXNNOpenWarnOpportEditionMode = 0 (locked)\n"
                         "default       HXNNOpenWarnPessEditionMode = 0 (locked)\n"
                         "default       HXNNOpenWarningEditionMode = 0 (locked)\n");
}

// One key with its two expected outputs. Both strings include the final newline, because they are
// compared with the whole of standard output.
struct EffectiveValue {
    const char* key;
    const char* plain;      // what get prints
    const char* withOrigin; // what get --show-origin prints
};

// get prints what the page would show: the user's value, else the administrator's, else the default; a
// locked key, the administrator's whatever the user's store holds.
TEST_F(SchemaCommandsTest, GetPrintsTheEffectiveValueAndItsOrigin) {
    Done({"set", "JR4HXNNOpen", "HXNNOpenLockMode", "1"});
    Done({"set", "JR4HXNNOpen", "HXNNOpenSearchMode", "1"}, true);
    // The user's 1 has to be written before the lock below, since a user's change to a locked key
    // is refused. The store then holds 1 for the user and 0 for the administrator, and get must
    // print 0.
    Done({"set", "JR4HXNNOpen", "HXNNOpenEditabilityMode", "1"});
    Done({"set", "JR4HXNNOpen", "HXNNOpenEditabilityMode", "0"}, true);
    Done({"lock", "JR4HXNNOpen", "HXNNOpenEditabilityMode"}, true);
    // The rows take the steps of the lookup in turn: a value of the user, one of the administrator
    // alone, a lock that overrides the user's own value, and a key that neither store holds, which
    // falls to its default 1000.
    const EffectiveValue kCases[] = {
        {"HXNNOpenLockMode", "1\n", "user          1\n"},
        {"HXNNOpenSearchMode", "1\n", "administrator 1\n"},
        {"HXNNOpenEditabilityMode", "0\n", "administrator 0\n"},
        {"HXNNOpenMaxNbElemBeforeWarningMode", "1000\n", "default       1000\n"},
    };
    for (const EffectiveValue& c : kCases) {
        // These cases run in one test on one set of stores, so a failure message would not tell
        // which key it is about without the trace.
        SCOPED_TRACE(c.key);
        const ProcessResult plain = Settings({"get", "JR4HXNNOpen", c.key});
        EXPECT_EQ(plain.exitCode, 0) << plain.err;
        EXPECT_EQ(plain.out, c.plain);
        // An ordinary read prints no note on standard error. The hint about a nearest name belongs
        // to names that the schema does not know.
        EXPECT_EQ(plain.err, "");
        const ProcessResult origin = Settings({"get", "--show-origin", "JR4HXNNOpen", c.key});
        EXPECT_EQ(origin.exitCode, 0) << origin.err;
        EXPECT_EQ(origin.out, c.withOrigin);
    }
    // A key that the library never reads has no default: nothing, and exit status 1.
    const ProcessResult none = Settings({"get", "--show-origin", "JR4HXNNOpen", "HXNNGeometryQuality"});
    // The key is known, so this is not the hint for a misspelt name. The list with --all shows it
    // as \"(unset)\", whereas get leaves standard output empty and answers by its exit status.
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.out, "");
}

// A name that the schema does not know but the store holds (a script's own repository, a key written with
// --force) is read and changed all the same, the nearest known name told on standard error when it is
// changed or listed. get prints its value as any other: it reads the schema only for a key that no store
// holds.
TEST_F(SchemaCommandsTest, ANameOnlyTheStoreHoldsIsTakenWithANote) {
    // The name lacks the last letter of HXNNOpenLockMode, so set refuses it without --force. It
    // gives the store a key that the schema does not know, on which the calls below depend.
    Done({"set", "--force", "JR4HXNNOpen", "HXNNOpenLockMod", "1"});
    const ProcessResult get = Settings({"get", "JR4HXNNOpen", "HXNNOpenLockMod"});
    EXPECT_EQ(get.exitCode, 0);
    EXPECT_EQ(get.out, "1\n");
    EXPECT_EQ(get.err, "");
    // No --force here: that the store holds the name is enough. The same arguments are a row of
    // kRefusals, where nothing of the key is stored, and there they end with status 2.
    const ProcessResult unset = Settings({"unset", "JR4HXNNOpen", "HXNNOpenLockMod"});
    EXPECT_EQ(unset.exitCode, 0) << unset.err;
    EXPECT_EQ(unset.err, "zelhost: settings unset: JR4HXNNOpen has no key \"HXNNOpenLockMod\", though the "
                         "store holds it; did you mean \"HXNNOpenLockMode\"?\n");
    // The key that was named is gone. The suggestion on standard error is a note and does not
    // redirect the command to the nearest name.
    EXPECT_EQ(Saved("JR4HXNNOpen", "HXNNOpenLockMod"), SettingValue{});
    Done({"set", "--force", "Site", "Colour", "blue"});
    const ProcessResult list = Settings({"list", "Site"});
    EXPECT_EQ(list.exitCode, 0);
    // The note goes to standard error, so the listing itself remains exact and can be compared or
    // parsed whole.
    EXPECT_EQ(list.out, "Colour = blue\n");
    EXPECT_THAT(list.err, HasSubstr("no repository \"Site\" is known, though the store holds it"));
}

TEST_F(SchemaCommandsTest, KeysAndDescribeTellWhatTheSchemaHolds) {
    const ProcessResult keys = Settings({"keys"});
    ASSERT_EQ(keys.exitCode, 0) << keys.err;
    // The newline put before both the output and the searched text ties each match to the start of
    // a line, and lets the first line of the output match too.
    for (const char* repository : {"JR4HXNNOpen (ZELHXNMainEditor): ", "HXNPropagate (ZELHXNSaveEditor): ",
                                   "PLMSessionEnvironmentHelpers (ZELHXNIdentificationEditor): "})
        EXPECT_THAT("\n" + keys.out, HasSubstr(std::string("\n") + repository));
    EXPECT_THAT(Settings({"keys", "HXNPropagate"}).out,
                HasSubstr("  SavePreference14      integer -1|0|1: "));
    const ProcessResult described =
        Settings({"describe", "JR4HXNNOpen", "HXNNOpenMaxNbElemBeforeWarningMode"});
    // The search starts with a newline and runs over three lines, so it fixes their order and
    // their neighbourhood as well as their words: nothing may be printed between the type, the
    // default and the widget.
    EXPECT_THAT(described.out,
                HasSubstr("\n  type                  integer 0..10000\n  default               1000\n"
                          "  shown by              WarningSpinner on the page of ZELHXNMainEditor\n"));
}

// The stores of a fresh folder, as a workstation of the site has them before the rollout.
class DumpLoadTest : public SchemaCommandsTest {
protected:
    // Fills both stores so that a dump meets the different forms of an entry: integers, texts with
    // a semicolon or an ampersand, a value with a lock and a lock alone. The last comes from the
    // lock group: five keys are locked by the final call, but the administrator store holds values
    // for two of them.
    void FillStores() {
        Done({"set", "JR4HXNNOpen", "HXNNOpenLockMode", "1"});
        Done({"set", "HXNIdentificationSettingDlg", "HXNShowAttributesString", "Title;Mass"});
        Done({"set", "HXNPropagate", "SavePreference15", "Name&Lock"});
        Done({"set", "JR4HXNNOpen", "HXNNOpenEditabilityMode", "1"}, true);
        Done({"set", "JR4HXNNOpen", "HXNNOpenForbidEditionMode", "1"}, true);
        Done({"lock", "JR4HXNNOpen", "HXNNOpenEditabilityMode"}, true);
    }
    // The dump of one session's store written to a file of the test's folder.
    std::string DumpTo(const std::string& file, bool adminMode, const std::string& store = "") {
        // The session chooses the store: a user session dumps the user store, an administrator
        // session the administrator store.
        const ProcessResult dump = Settings({"dump"}, adminMode, store);
        // This is EXPECT and not ASSERT because a fatal assertion needs a function that returns
        // void, and this one returns the dump.
        EXPECT_EQ(dump.exitCode, 0) << dump.err;
        zeltest::WriteFile(folder_.File(file), dump.out);
        return dump.out;
    }
    // A second folder in which no store exists at first. The load creates what it needs there, so
    // nothing in it can come from anywhere but the dump.
    TempFolder fresh_;
};

TEST_F(DumpLoadTest, ADumpLoadedIntoAFreshStoreDumpsTheSame) {
    FillStores();
    for (const bool adminMode : {false, true}) {
        SCOPED_TRACE(adminMode ? "administrator" : "user");
        const std::string file = adminMode ? "admin.json" : "user.json";
        const std::string dumped = DumpTo(file, adminMode);
        // Two empty dumps would be equal as well. This makes sure that the text to be carried over
        // holds a real entry of the right store before it is compared.
        EXPECT_THAT(dumped, HasSubstr(adminMode ? "\"locked\": true" : "\"HXNNOpenLockMode\": 1"));
        // The \"-\" makes load read its standard input, to which the dumped file is connected.
        // Source and target are thus separate: the file lies in folder_, the stores in fresh_.
        const ProcessResult load = Settings({"load", "-"}, adminMode, fresh_.Path(), folder_.File(file));
        ASSERT_EQ(load.exitCode, 0) << load.err;
        // Equal text means equal repositories, keys, values, types and locks, with no need to
        // check them one by one.
        EXPECT_EQ(Settings({"dump"}, adminMode, fresh_.Path()).out, dumped);
    }
    // The loaded lock holds for the user of the fresh stores.
    const ProcessResult refused =
        Settings({"set", "JR4HXNNOpen", "HXNNOpenEditabilityMode", "0"}, false, fresh_.Path());
    EXPECT_THAT(refused.err, HasSubstr("locked by the administrator"));
}

// The dump is the JSON library's own layout of the document it holds, byte for byte: keys in order, a locked
// key with and without a value, texts that need escapes, and a repository named alone that holds nothing in
// the administrator store.
TEST_F(DumpLoadTest, ADumpIsLaidOutAsTheJsonLibraryLaysOutItsDocument) {
    FillStores();
    // The text mixes a quote, a backslash, a tab, a control character and letters outside ASCII,
    // which JSON writers treat in different ways. Key b is set before key a, so the order of
    // writing is not the order of the names.
    Done({"set", "--force", "Other", "b", "quote \" back \\ tab \t \x01 \u00e9\u6f22"});
    Done({"set", "--force", "Other", "a", "-7"});
    // The administrator store holds no value for this key, and it lies outside the lock group used
    // by FillStores. The entry therefore holds nothing but its lock, as checked at the end.
    Done({"lock", "--force", "JR4HXNNOpen", "HXNNOpenSearchMode"}, true);
    for (const bool adminMode : {false, true}) {
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"dump"}, {"dump", "JR4HXNNOpen"}, {"dump", "HXNPropagate"}}) {
            // The last argument is the repository, or the word dump itself when the whole store is
            // dumped, which is enough to tell the six runs apart.
            SCOPED_TRACE((adminMode ? "administrator " : "user ") + args.back());
            const ProcessResult dump = Settings(args, adminMode);
            ASSERT_EQ(dump.exitCode, 0) << dump.err;
            // ordered_json keeps keys as it reads them, where the plain json type would sort them.
            // The argument 2 is the indentation, and the newline is added because the library's
            // dump ends without one while the command prints one.
            EXPECT_EQ(nlohmann::ordered_json::parse(dump.out).dump(2) + "\n", dump.out);
        }
    }
    EXPECT_THAT(Settings({"dump"}, true).out,
                HasSubstr("\"HXNNOpenSearchMode\": {\n      \"locked\": true\n    }"))
        << "a lock without a value";
}

// The user store holds HXNNOpenLockMode = 1 and the file names just HXNNOpenSearchMode. After the
// load the first is gone: a repository in the file is replaced as a whole and not merged key by
// key.
TEST_F(DumpLoadTest, ALoadReplacesTheRepositoriesItNames) {
    FillStores();
    zeltest::WriteFile(folder_.File("open.json"), "{\"JR4HXNNOpen\": {\"HXNNOpenSearchMode\": 1}}");
    // A user may load this although keys of the repository are locked, because neither the file
    // nor the user store holds one of the locked keys, so none of them would change.
    ASSERT_EQ(Settings({"load", folder_.File("open.json")}).exitCode, 0);
    EXPECT_EQ(Settings({"dump", "JR4HXNNOpen"}).out,
              "{\n  \"JR4HXNNOpen\": {\n    \"HXNNOpenSearchMode\": 1\n  }\n}\n");
    // HXNPropagate does not occur in the file, so its keys remain. Leaving a repository out of a
    // file does not clear it.
    EXPECT_EQ(Saved("HXNPropagate", "SavePreference15"), SettingValue{std::string("Name&Lock")});
}

// One file that load must refuse. The text is its whole content, and the message is compared from
// the file name on, which is why said begins with a colon for a bad entry and with a blank for a
// bad file.
struct BadFile {
    const char* name;
    const char* text;
    // True for the row with a malformed lock. In a user session, a lock in the file is itself a
    // reason to refuse it, as another row shows.
    bool adminMode;
    const char* said; // after "settings load: FILE"
    int exitCode = 2; // 3 for a change that a lock refuses
};

// clang-format off
const BadFile kBadFiles[] = {
    {"unknown key",       R"({"JR4HXNNOpen": {"HXNNOpenLockMode": 0, "HXNNOpenLockMod": 1}})", false,
     ": JR4HXNNOpen HXNNOpenLockMod: JR4HXNNOpen has no key \"HXNNOpenLockMod\"; did you mean \"HXNNOpenLockMode\"? (--force loads it anyway); nothing was loaded"},
    {"unknown repository", R"({"HXNPropagate": {"SavePreference14": 1}, "HXNPropagat": {}})", false,
     ": HXNPropagat: no repository \"HXNPropagat\" is known; did you mean \"HXNPropagate\"? (--force loads it anyway); nothing was loaded"},
    {"value out of range", R"({"HXNPropagate": {"SavePreference14": 1, "SavePreference16": 64}})", false,
     ": HXNPropagate SavePreference16: 64 is outside what SavePreference16 takes (integer 0..63) (--force loads it anyway); nothing was loaded"},
    {"wrong type",        R"({"JR4HXNNOpen": {"HXNNOpenLockMode": "1"}})", false,
     ": JR4HXNNOpen HXNNOpenLockMode: HXNNOpenLockMode holds an integer (integer 0|1), not a string"},
    {"a fraction",        R"({"JR4HXNNOpen": {"HXNNOpenLockMode": 0.5}})", false,
     ": JR4HXNNOpen HXNNOpenLockMode: the value is neither an integer of a setting's range nor a string; nothing was loaded"},
    {"a lock by a user",  R"({"JR4HXNNOpen": {"HXNNOpenLockMode": {"value": 0, "locked": true}}})", false,
     ": JR4HXNNOpen HXNNOpenLockMode: locks belong to the administrator store: load the file with --admin-mode"},
    {"a locked key changed by a user", R"({"JR4HXNNOpen": {"HXNNOpenEditabilityMode": 0}})", false,
     ": JR4HXNNOpen: JR4HXNNOpen HXNNOpenEditabilityMode: the key is locked by the administrator; nothing was loaded", 3},
    {"the first of two in the file's order", R"({"HXNPropagate": {"SavePreference16": 64, "SavePreference1": 1}})", false,
     ": HXNPropagate SavePreference16: 64 is outside what SavePreference16 takes (integer 0..63) (--force loads it anyway); nothing was loaded"},
    {"a key given twice, by its last value", R"({"JR4HXNNOpen": {"HXNNOpenLockMode": 1, "HXNNOpenLockMode": "1"}})", false,
     ": JR4HXNNOpen HXNNOpenLockMode: HXNNOpenLockMode holds an integer (integer 0|1), not a string"},
    {"no repositories",   R"([1, 2])", false, " holds no object of repositories; nothing was loaded"},
    {"not JSON",          R"({"JR4HXNNOpen": )", false, " is not JSON ("},
    {"a bad lock entry",  R"({"JR4HXNNOpen": {"HXNNOpenLockMode": {"value": 0, "locked": "yes"}}})", true,
     ": JR4HXNNOpen HXNNOpenLockMode: \"locked\" is true or false; nothing was loaded"},
};
// clang-format on

void PrintTo(const BadFile& bad, std::ostream* out) {
    *out << bad.name;
}

class BadFileTest : public DumpLoadTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFileTest, LoadsNothingAndNamesTheFirstBadEntry) {
    const BadFile& bad = GetParam();
    // The rows rely on these stores. The lock set here is what makes the user's change of
    // HXNNOpenEditabilityMode end with 3, and the stored HXNNOpenLockMode = 1 differs from the 0
    // that the first row tries to load.
    FillStores();
    const std::string user = zeltest::ReadFile(folder_.File("settings.db"));
    const std::string admin = zeltest::ReadFile(folder_.File("admin.db"));
    const std::string file = folder_.File("bad.json");
    zeltest::WriteFile(file, bad.text);
    const ProcessResult load = Settings({"load", file}, bad.adminMode);
    EXPECT_EQ(load.exitCode, bad.exitCode);
    // File name and message are joined without a separator, so the test also checks that the entry
    // named is the first bad one and that it follows the file directly.
    EXPECT_THAT(load.err, HasSubstr("zelhost: settings load: " + file + bad.said)) << load.err;
    // Several rows have a good entry before the bad one, such as HXNNOpenLockMode 0 over the
    // stored 1. A load that wrote while it was still checking would change these bytes.
    EXPECT_EQ(zeltest::ReadFile(folder_.File("settings.db")), user);
    EXPECT_EQ(zeltest::ReadFile(folder_.File("admin.db")), admin);
}

// Converts names as for the refusals: \"a key given twice, by its last value\" becomes
// \"a_key_given_twice__by_its_last_value\", with two underscores for the comma and the blank.
INSTANTIATE_TEST_SUITE_P(Files, BadFileTest, ::testing::ValuesIn(kBadFiles), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

} // namespace
