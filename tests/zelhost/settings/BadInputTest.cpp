// What a person may feed zelhost that it must not take as it comes: texts that would forge lines of a
// listing or command the terminal, empty paths and names, NUL characters, writes that a lock refuses,
// folders and files this user may not write or enter, long paths and names, a file size limit, a script
// without end. Each gives its message, and nothing else happens.
#include "CaseName.h"
#include "HostTest.h"
#include "TestFiles.h"
#include "TestProcess.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using zeltest::ProcessResult;
using zeltest::TempFolder;
using zeltest::WriteFile;

// The files of one case, under the test's own folder.
class Files {
public:
    explicit Files(const TempFolder& folder) : folder_(folder) {}
    std::string Path(const std::string& name) const { return folder_.File(name); }
    // zelhost on the store of that folder ("." for the test's folder), as root or as a user without
    // privileges; the setup runs it as root.
    ProcessResult Zelhost(const std::string& folder, const std::vector<std::string>& args,
                          bool unprivileged = false, const std::string& input = "/dev/null") const {
        std::vector<std::string> all{"--settings", Path(folder + "/settings.db"), "--admin",
                                     Path("admin.db")};
        all.insert(all.end(), args.begin(), args.end());
        return zeltest::RunZelhost(folder_, all, {}, input, unprivileged);
    }
    void Done(const ProcessResult& result) const { ASSERT_EQ(result.exitCode, 0) << result.err; }
    void Folder(const std::string& name, fs::perms mode) const {
        fs::create_directories(Path(name));
        fs::permissions(Path(name), mode);
    }

private:
    const TempFolder& folder_;
};

struct BadInput {
    const char* name;
    std::function<void(const Files&)> setup;
    std::vector<std::string> args; // "STORE FOLDER" sets the store's folder (default "."), "AS USER" drops
                                   // privileges; FOLDER in an argument stands for the test's folder
    const char* input;             // a file of the test's folder for standard input, or null
    int exitCode;
    const char* out;               // standard output, whole (null: not looked at)
    const char* err;               // part of standard error ("" for none at all)
    const char* notSaid = nullptr; // what must not be said on either output
    const char* said = nullptr;    // part of standard output
};

void Store(const Files& files, const std::vector<std::string>& args) {
    files.Done(files.Zelhost(".", args));
}

// The administrator locked the forbid mode of the open page at 0.
// A key without a padlock on its page: its check button stays sensitive, and the commit meets the lock.
void LockModeLocked(const Files& files) {
    files.Done(
        files.Zelhost(".", {"--admin-mode", "settings", "set", "JR4HXNNOpen", "HXNNOpenLockMode", "0"}));
    files.Done(files.Zelhost(".", {"--admin-mode", "settings", "lock", "JR4HXNNOpen", "HXNNOpenLockMode"}));
    WriteFile(files.Path("input"), "tab ZELHXNMainEditor\nclick LockChkBtn\n\nok\nquit\n");
}

void Script(const Files& files, const std::string& text) {
    WriteFile(files.Path("script.js"), text);
}

// Another program wrote into a store of the test's folder with SQL of its own.
void WriteOutsideZelhost(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// R K of the store (the administrator's with admin) holds the bytes "caf\xe9", put there by another program;
// with name, the key's name is "K\xe9" instead.
void NotUtf8Stored(const Files& files, bool admin, bool name) {
    std::vector<std::string> set{"settings", "set", "--force", "R", "K", "1"};
    if (admin) set.insert(set.begin(), "--admin-mode");
    Store(files, set);
    WriteOutsideZelhost(files.Path(admin ? "admin.db" : "settings.db"),
                        name ? "UPDATE setting SET key = CAST(x'4be9' AS TEXT) WHERE key = 'K'"
                             : "UPDATE setting SET value = CAST(x'636166e9' AS TEXT) WHERE key = 'K'");
}

// A store in a folder of its own that this user may read but not write.
void StoreInFolder(const Files& files, fs::perms folder, fs::perms file) {
    files.Folder("locked", fs::perms(0777));
    files.Done(files.Zelhost("locked", {"settings", "set", "--force", "R", "K", "1"}));
    fs::permissions(files.Path("locked/settings.db"), file);
    fs::permissions(files.Path("locked"), folder);
}

// A name as long as a file system takes, and the path of folders of such names, parts long.
std::string LongName(char letter, std::size_t length = 255) {
    return std::string(length, letter);
}
std::string LongFolder(int parts) {
    std::string folder = LongName('a', 250);
    for (int part = 1; part < parts; ++part)
        folder += "/" + LongName(static_cast<char>('a' + part), 250);
    return folder;
}

// The dialog's commands, for a case that runs it.
void DialogInput(const Files& files, const std::string& commands) {
    WriteFile(files.Path("input"), commands);
}

// The administrator set the open page's editability mode, and the administrator store's folder (the test's
// own) is one that this user may not write.
void AdminFolderLocked(const Files& files) {
    files.Done(files.Zelhost(
        ".", {"--admin-mode", "settings", "set", "JR4HXNNOpen", "HXNNOpenEditabilityMode", "0"}));
    files.Folder("open", fs::perms(0777));
    DialogInput(files, "tab ZELHXNMainEditor\nclick EditabilityModeLock\nquit\n");
    fs::permissions(files.Path("."), fs::perms(0555));
}

// clang-format off
const BadInput kBadInputs[] = {
    {"newline in a key and a value",
     [](const Files& f) { Store(f, {"settings", "set", "--force", "R", "a\nb = forged", "x\ny"}); },
     {"settings", "list", "R"}, nullptr, 0, "\"a\\nb = forged\" = \"x\\ny\"\n", "no repository \"R\" is known, though the store holds it"},
    {"control characters and a leading quote",
     [](const Files& f) { Store(f, {"settings", "set", "--force", "R", "\"q", "tab\there\x1b[31m\x7f\\"}); },
     {"settings", "list", "R"}, nullptr, 0, "\"\\\"q\" = \"tab\\there\\x1b[31m\\x7f\\\\\"\n", "no repository \"R\" is known, though the store holds it"},
    {"newline in a repository name",
     [](const Files& f) { Store(f, {"settings", "set", "--force", "R\nforged", "K", "1"}); },
     {"settings", "list"}, nullptr, 0, "\"R\\nforged\"\n", ""},
    {"text that is not UTF-8 in a set", {},
     {"settings", "set", "HXNIdentificationSettingDlg", "HXNShowAttributesString", "caf\xe9"}, nullptr, 2, "",
     "settings set: HXNIdentificationSettingDlg HXNShowAttributesString: the value is not UTF-8 text, which no "
     "store takes"},
    {"text that is not UTF-8 in a forced set", {},
     {"settings", "set", "--force", "R", "K", "caf\xe9"}, nullptr, 2, "", "R K: the value is not UTF-8 text",
     "locked"},
    {"a key name that is not UTF-8 in a forced set", {},
     {"settings", "set", "--force", "R", "K\xe9", "1"}, nullptr, 2, "", "R \"K\\xe9\": the name is not UTF-8 text"},
    {"text that is not UTF-8 in a load",
     [](const Files& f) { WriteFile(f.Path("input"), "{\"R\": {\"A\": 1, \"K\": \"caf\xe9\"}}"); },
     {"settings", "load", "--force", "-"}, "input", 2, "",
     "settings load: -: R K: the value is not UTF-8 text, which no store takes; nothing was loaded"},
    {"a key name that is not UTF-8 in a load",
     [](const Files& f) { WriteFile(f.Path("input"), "{\"R\": {\"K\xe9\": 1}}"); },
     {"settings", "load", "--force", "-"}, "input", 2, "",
     "settings load: -: R: the key name K\uFFFD is not UTF-8 text, which no store takes; nothing was loaded"},
    {"a dump of stored text that is not UTF-8",
     [](const Files& f) { NotUtf8Stored(f, false, false); },
     {"settings", "dump"}, nullptr, 2, "",
     "/settings.db: R K holds text that is not UTF-8, which JSON cannot carry; nothing was dumped"},
    {"an administrator's dump of a stored key name that is not UTF-8",
     [](const Files& f) { NotUtf8Stored(f, true, true); },
     {"settings", "dump", "R", "--admin-mode"}, nullptr, 2, "",
     "/admin.db: R \"K\\xe9\" holds text that is not UTF-8, which JSON cannot carry; nothing was dumped"},
    {"a listing of stored text that is not UTF-8",
     [](const Files& f) { NotUtf8Stored(f, false, false); },
     {"settings", "list", "R"}, nullptr, 0, "K = \"caf\\xe9\"\n", "no repository \"R\" is known, though the store holds it"},
    {"empty settings path",  {}, {"--settings", "", "settings", "list"}, nullptr, 2, "", "--settings needs a path, not an empty one"},
    {"empty admin path",     {}, {"--admin", "", "settings", "list"},    nullptr, 2, "", "--admin needs a path, not an empty one"},
    {"empty library path",   {}, {"--library", "", "info"},              nullptr, 2, "", "--library needs a path, not an empty one"},
    {"empty repository name in get", {}, {"settings", "get", "", "K"},      nullptr, 2, "", "a repository needs a name, not an empty one"},
    {"empty repository name in set", {}, {"settings", "set", "", "K", "1"}, nullptr, 2, "", "a repository needs a name, not an empty one"},
    {"NUL in a repository name",
     [](const Files& f) { Script(f, "host.repository('R\\u0000X');"); },
     {"run", "SCRIPT"}, nullptr, 1, "", "host.repository: the repository name must not hold a NUL character"},
    {"NUL in a key",
     [](const Files& f) { Script(f, "host.repository('R').set('K\\u0000X', 1);"); },
     {"run", "SCRIPT"}, nullptr, 1, "", "repository.set: the key must not hold a NUL character"},
    {"a write that a lock refused",
     LockModeLocked, {}, "input", 3, nullptr,
     "settings JR4HXNNOpen: the commit leaves out the write to HXNNOpenLockMode, locked by the administrator",
     "committed every page"},
    {"a save in a read-only folder",
     [](const Files& f) { StoreInFolder(f, fs::perms(0555), fs::perms(0666)); },
     {"STORE FOLDER", "locked", "AS USER", "settings", "set", "--force", "R", "K", "2"}, nullptr, 3, "",
     "saving failed: its folder FOLDER/locked is not writable for this user, and a save writes its journal there "
     "beside the file: it needs write permission on the folder", "readonly database"},
    {"a save of a read-only file",
     [](const Files& f) { StoreInFolder(f, fs::perms(0777), fs::perms(0444)); },
     {"STORE FOLDER", "locked", "AS USER", "settings", "set", "--force", "R", "K", "2"}, nullptr, 3, "",
     "saving failed: the file is not writable for this user: a save needs write permission on it", "readonly database"},
    {"a new store in a read-only folder",
     [](const Files& f) { f.Folder("locked", fs::perms(0555)); },
     {"STORE FOLDER", "locked", "AS USER", "settings", "set", "--force", "R", "K", "1"}, nullptr, 2, "",
     "settings store FOLDER/locked/settings.db cannot be created: its folder FOLDER/locked is not writable for this "
     "user, and a new store is written there first: it needs write permission on the folder", "No such file"},
    {"a store path of 1,000 bytes",
     [](const Files& f) { f.Done(f.Zelhost(LongFolder(4), {"settings", "set", "--force", "R", "K", "1"})); },
     {"STORE FOLDER", LongFolder(4), "settings", "get", "R", "K"}, nullptr, 0, "1\n", ""},
    {"a store name that leaves no room for its journal's",
     {}, {"--settings", "FOLDER/" + LongName('n', 250), "--admin", "FOLDER/admin.db", "settings", "set", "--force", "R",
          "K", "1"}, nullptr, 2, "",
     "cannot be opened: its name is 250 bytes long, and its journal beside it, named as the store with \"-journal\" "
     "after, would be longer than the 255 bytes that the file system takes for a name: a store's name may be 247 "
     "bytes long at most"},
    {"a store path longer than the system takes",
     {}, {"--settings", "FOLDER/" + LongFolder(17) + "/settings.db", "--admin", "FOLDER/admin.db", "settings", "list"}, nullptr, 2, "",
     "cannot be opened: its path, or a name in it, is longer than the file system takes"},
    {"an administrator store named as long as the file system takes",
     {}, {"--settings", "FOLDER/settings.db", "--admin", "FOLDER/" + LongName('n'), "--admin-mode", "settings", "set",
          "--force", "R", "K", "1"}, nullptr, 0, "", ""},
    {"a folder this user may not enter",
     [](const Files& f) { f.Folder("locked", fs::perms(0)); },
     {"STORE FOLDER", "locked", "AS USER", "settings", "list"}, nullptr, 2, "",
     "settings store FOLDER/locked/settings.db cannot be opened: the folder FOLDER/locked is there, but this user may "
     "not enter it: reaching the store needs search permission (x) on every folder on its way, and making or saving "
     "it write permission (w) on its own folder", "cannot be created"},
    {"a file size limit",
     [](const Files& f) { Store(f, {"settings", "set", "--force", "R", "K", "1"}); },
     {"SIZE LIMIT", "settings", "set", "--force", "R", "Big", std::string(100000, 'x')}, nullptr, 2, "",
     "saving failed: disk I/O error (the file size limit of this process is reached: File too large)"},
    {"control characters in a value that the dialog's page shows",
     [](const Files& f) {
         Store(f, {"settings", "set", "--force", "HXNIdentificationSettingDlg", "HXNShowAttributesString",
                   "Title\x1b[2J;Owner\x1b]0;owned\x07"});
         DialogInput(f, "tab ZELHXNIdentificationEditor\nquit\n");
     },
     {}, "input", 0, nullptr, "", "\x1b", "\"Title\\x1b[2J;Owner\\x1b]0;owned\\x07\" Attribute names"},
    {"control characters in an administrator value that the dialog's page shows",
     [](const Files& f) {
         Store(f, {"--admin-mode", "settings", "set", "--force", "HXNPropagate", "SavePreference15",
                   "Name&\x1b]0;owned\x07&Type"});
         DialogInput(f, "tab ZELHXNSaveEditor\nquit\n");
     },
     {}, "input", 0, nullptr, "", "\x1b", "[ ] \"\\x1b]0;owned\\x07\"  line 1\n"},
    {"settings lock in an administrator session that may not write the administrator store's folder",
     AdminFolderLocked, {"STORE FOLDER", "open", "AS USER", "settings", "--admin-mode", "lock", "JR4HXNNOpen",
                         "HXNNOpenLockMode"}, nullptr, 3, "",
     "settings store FOLDER/admin.db: locking failed: its folder FOLDER is not writable for this user"},
    {"a lock in an administrator session that may not write the administrator store's folder",
     AdminFolderLocked, {"STORE FOLDER", "open", "AS USER", "dialog", "--admin-mode"}, "input", 1, nullptr,
     "Lock the editability setting: it was left as it was: settings store FOLDER/admin.db: "
     "locking failed: its folder FOLDER is not writable for this user", "only your administrator changes it"},
    {"a script without end",
     [](const Files& f) { Script(f, "print('looping');\nfor (;;) {}\n"); },
     {"run", "--timeout", "0.5", "SCRIPT"}, nullptr, 1, "looping\n",
     ": the script ran longer than --timeout 0.5 allows and was stopped"},
    {"a time limit that is none",
     [](const Files& f) { Script(f, "print('never');"); },
     {"run", "--timeout", "-1", "SCRIPT"}, nullptr, 2, "", "--timeout needs a number of seconds above 0, not \"-1\""},
};
// clang-format on

void PrintTo(const BadInput& bad, std::ostream* out) {
    *out << bad.name;
}

// A folder of the test's own that a user without privileges reaches.
class RefusalTest : public zeltest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        fs::permissions(folder_.Path(), fs::perms(0755));
    }
    // A case may have made the folder read-only; what is in it goes with it.
    void TearDown() override {
        fs::permissions(folder_.Path(), fs::perms(0755));
        HostTest::TearDown();
    }
    TempFolder folder_;
};

class BadInputTest : public RefusalTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadInputTest, IsRefusedWithItsMessage) {
    const BadInput& bad = GetParam();
    const Files files(folder_);
    if (bad.setup) bad.setup(files);
    if (::testing::Test::HasFatalFailure()) return;

    const auto withFolder = [&](std::string text) {
        for (std::size_t at; (at = text.find("FOLDER")) != std::string::npos;)
            text.replace(at, 6, folder_.Path());
        return text;
    };
    std::string storeFolder = ".";
    bool unprivileged = false, sizeLimit = false;
    std::vector<std::string> args;
    for (std::size_t i = 0; i < bad.args.size(); ++i) {
        if (bad.args[i] == "STORE FOLDER") {
            storeFolder = bad.args[++i];
        } else if (bad.args[i] == "AS USER") {
            unprivileged = true;
        } else if (bad.args[i] == "SIZE LIMIT") {
            sizeLimit = true;
        } else {
            args.push_back(bad.args[i] == "SCRIPT" ? files.Path("script.js") : withFolder(bad.args[i]));
        }
    }
    const std::string input = bad.input ? files.Path(bad.input) : "/dev/null";
    ProcessResult result;
    if (sizeLimit) {
        // Twice the store's size: a save of the big value must grow the file past it.
        const auto limit = 2 * fs::file_size(files.Path("settings.db"));
        std::vector<std::string> argv{"prlimit",
                                      "--fsize=" + std::to_string(limit),
                                      ZEL_ZELHOST_PATH,
                                      "--settings",
                                      files.Path("settings.db"),
                                      "--admin",
                                      files.Path("admin.db")};
        argv.insert(argv.end(), args.begin(), args.end());
        result = zeltest::RunProcess(argv);
        EXPECT_EQ(result.signal, 0) << "ended by a signal";
    } else if (!args.empty() && args[0].starts_with("--")) {
        result = zeltest::RunZelhost(folder_, args); // options of its own, before the default stores
    } else {
        result = files.Zelhost(storeFolder, args, unprivileged, input);
    }

    const std::string err = withFolder(bad.err);
    EXPECT_EQ(result.exitCode, bad.exitCode) << result.out << result.err;
    if (bad.out) {
        EXPECT_EQ(result.out, bad.out);
    }
    if (err.empty()) {
        EXPECT_EQ(result.err, "");
    } else {
        EXPECT_THAT(result.err, HasSubstr(err));
    }
    if (bad.notSaid) {
        EXPECT_THAT(result.out, Not(HasSubstr(bad.notSaid)));
        EXPECT_THAT(result.err, Not(HasSubstr(bad.notSaid)));
    }
    if (bad.said) {
        EXPECT_THAT(result.out, HasSubstr(bad.said));
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, BadInputTest, ::testing::ValuesIn(kBadInputs), zeltest::CaseName{});

// What the refusals left: the dialog said which write the lock refused, and the store kept the old values.
TEST_F(RefusalTest, RefusedWritesLeaveTheStoreAsItWas) {
    const Files files(folder_);
    LockModeLocked(files);
    const ProcessResult dialog = files.Zelhost(".", {}, false, files.Path("input"));
    EXPECT_THAT(dialog.out, HasSubstr("committed the pages except 1 refused write: HXNNOpenLockMode of "
                                      "JR4HXNNOpen is locked by the administrator\n"));
    EXPECT_EQ(files.Zelhost(".", {"settings", "get", "JR4HXNNOpen", "HXNNOpenLockMode"}).out, "0\n");

    Store(files, {"settings", "set", "--force", "R", "K", "1"});
    const std::string bytes = zeltest::ReadFile(files.Path("settings.db"));
    const auto limit = 2 * fs::file_size(files.Path("settings.db"));
    const ProcessResult limited =
        zeltest::RunProcess({"prlimit", "--fsize=" + std::to_string(limit), ZEL_ZELHOST_PATH, "--settings",
                             files.Path("settings.db"), "--admin", files.Path("admin.db"), "settings", "set",
                             "--force", "R", "K", std::string(100000, 'x')});
    EXPECT_EQ(limited.exitCode, 2) << limited.err;
    EXPECT_EQ(files.Zelhost(".", {"settings", "get", "R", "K"}).out, "1\n");
    EXPECT_EQ(zeltest::ReadFile(files.Path("settings.db")), bytes);
}

} // namespace
