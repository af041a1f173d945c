// The store files: where they are, what they hold, how saves reach them, and what a bad file gets.
#include "CaseName.h"
#include "SettingsTestSupport.h"

#include "ZELSysSettingRepository.h"
#include "zelbench/Diagnostics.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

namespace {

namespace fs = std::filesystem;
using settingstest::ReadFile;
using settingstest::RunZelhost;
using settingstest::StoreTest;
using settingstest::TempFolder;
using settingstest::WriteFile;
using zelbench::SettingValue;
using zeltest::ScopedEnv;

// Runs SQL on a file directly, as another program would; answers the first column of the first row.
std::string Sql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    std::string answer;
    char* error = nullptr;
    const int rc = sqlite3_exec(
        db, sql.c_str(),
        [](void* out, int, char** values, char**) {
            auto& text = *static_cast<std::string*>(out);
            if (text.empty() && values[0]) text = values[0];
            return 0;
        },
        &answer, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
    return answer;
}

class StoreFileTest : public StoreTest {};

TEST_F(StoreFileTest, NewStoreCarriesItsMarkersAndKeepsAWriteAheadLog) {
    ASSERT_TRUE(fs::exists(UserPath()));
    EXPECT_EQ(Sql(UserPath(), "PRAGMA application_id"), std::to_string(0x5A454C53));
    EXPECT_EQ(Sql(UserPath(), "PRAGMA user_version"), "1");
    // Its first save puts it in write-ahead-log mode; a session that only reads leaves the file as it was.
    EXPECT_EQ(Sql(UserPath(), "PRAGMA journal_mode"), "delete");
    zelbench::Repository repo("R");
    ASSERT_TRUE(repo.Set("K", 1));
    ASSERT_TRUE(repo.Save());
    EXPECT_EQ(Sql(UserPath(), "PRAGMA journal_mode"), "wal");

    // Closed, the file alone holds the store: its log stays beside it, empty, for the next session.
    zelbench::CloseStores();
    EXPECT_EQ(fs::file_size(UserPath() + "-wal"), 0u);
    const std::string copy = folder_.File("copy.db");
    WriteFile(copy, ReadFile(UserPath()));
    EXPECT_EQ(Sql(copy, "SELECT value FROM setting WHERE repository = 'R' AND key = 'K'"), "1");
}

TEST_F(StoreFileTest, SaveWithoutChangesLeavesTheFileAsItWas) {
    zelbench::Repository repo("HXNPropagate");
    ASSERT_TRUE(repo.Set("Mode", 1));
    ASSERT_TRUE(repo.Save());
    const std::string bytes = ReadFile(UserPath()), log = ReadFile(UserPath() + "-wal");
    ASSERT_TRUE(repo.Set("Mode", 2));
    ASSERT_TRUE(repo.Set("Mode", 1)); // back to what the file holds
    ASSERT_TRUE(repo.Save());
    EXPECT_EQ(ReadFile(UserPath()), bytes);
    EXPECT_EQ(ReadFile(UserPath() + "-wal"), log);
}

TEST_F(StoreFileTest, SaveDeletesUnsetKeysOnly) {
    zelbench::Repository repo("HXNPropagate");
    for (const char* key : {"A", "B", "C"})
        ASSERT_TRUE(repo.Set(key, 1));
    ASSERT_TRUE(repo.Save());
    ASSERT_TRUE(repo.Unset("B"));
    ASSERT_TRUE(repo.Save());
    EXPECT_EQ(Sql(UserPath(), "SELECT group_concat(key, ',') FROM (SELECT key FROM setting ORDER BY key)"),
              "A,C");
}

// Another process changes a key that this session holds loaded; this session's later save of other keys
// leaves that change alone, and deletes only the key it unset.
TEST_F(StoreFileTest, TwoProcessesSavingDifferentKeysKeepEachOthersChanges) {
    zelbench::Repository repo("Shared");
    ASSERT_TRUE(repo.Set("Theirs", 1));
    ASSERT_TRUE(repo.Set("Gone", 1));
    ASSERT_TRUE(repo.Save());

    const auto other = RunZelhost(
        folder_, {"--settings", UserPath(), "settings", "set", "--force", "Shared", "Theirs", "7"});
    ASSERT_EQ(other.exitCode, 0) << other.err;

    ASSERT_TRUE(repo.Set("Mine", 5));
    ASSERT_TRUE(repo.Unset("Gone"));
    ASSERT_TRUE(repo.Save());
    EXPECT_EQ(repo.Saved("Theirs"), SettingValue{7});
    EXPECT_EQ(repo.Saved("Mine"), SettingValue{5});
    EXPECT_EQ(repo.Saved("Gone"), SettingValue{});

    // The other way round: the other process saves a new key while this one holds "Mine" loaded.
    const auto again =
        RunZelhost(folder_, {"--settings", UserPath(), "settings", "set", "--force", "Shared", "Mine", "6"});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    ASSERT_TRUE(repo.Set("Later", 1));
    ASSERT_TRUE(repo.Save());
    EXPECT_EQ(repo.Saved("Mine"), SettingValue{6});
    EXPECT_EQ(repo.Saved("Later"), SettingValue{1});
}

TEST_F(StoreFileTest, NamesAndValuesReachTheFileOnlyAsData) {
    const std::string hostile[] = {
        "'; DROP TABLE setting; --",
        "\"quoted\" name",
        "it's",
        "?1 :name @x $y",
        "%_ wild*",
        "robert'); --",
        "ünï ✓ 𝄞",
        "semi;colon",
    };
    for (const std::string& name : hostile) {
        zelbench::Repository repo(name);
        for (const std::string& key : hostile)
            ASSERT_TRUE(repo.Set(key, name + "=" + key));
        ASSERT_TRUE(repo.Save());
        zelbench::PreferenceRepository prefs(name);
        prefs.Set(name, name);
        ASSERT_TRUE(prefs.Save());
    }
    Reopen();
    for (const std::string& name : hostile) {
        SCOPED_TRACE(name);
        const zelbench::Repository repo(name);
        std::vector<std::string> keys(std::begin(hostile), std::end(hostile));
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(repo.Keys(), keys);
        for (const std::string& key : hostile)
            EXPECT_EQ(repo.Get(key), SettingValue{name + "=" + key});
        EXPECT_EQ(zelbench::PreferenceRepository(name).Get(name), SettingValue{name});
    }
    std::vector<std::string> names(std::begin(hostile), std::end(hostile));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(zelbench::StoredRepositoryNames(), names);
    const size_t count = std::size(hostile);
    EXPECT_EQ(Sql(UserPath(), "SELECT count(*) FROM setting"), std::to_string(count * count));
    EXPECT_EQ(Sql(UserPath(), "SELECT count(*) FROM sqlite_schema"), "3");
}

struct BadStore {
    const char* name;
    std::function<void(const std::string& path)> make;
    const char* reason; // part of the message
};

// A store with enough rows to span many pages.
void MakeLargeStore(const std::string& path) {
    zelbench::OpenStores(path, path + ".admin", false);
    zelbench::Repository repo("Large");
    for (int i = 0; i < 400; ++i)
        repo.Set("key" + std::to_string(i), std::string(200, 'a' + i % 26));
    repo.Save();
    zelbench::CloseStores();
    // With a rollback journal, as an administrator store keeps, a user's store may too: a bad file is then
    // refused for its own fault in either place.
    Sql(path, "PRAGMA journal_mode = DELETE");
}

void MakeStoreThen(const std::string& path, const std::string& sql) {
    MakeLargeStore(path);
    Sql(path, sql);
}

// clang-format off
const BadStore kBadStores[] = {
    {"garbage",                     [](const std::string& p) { WriteFile(p, std::string(5000, '\x5a') + "not a database"); },                                "file is not a database"},
    {"text",                        [](const std::string& p) { WriteFile(p, "Mode = 1\n"); },                                                                "file is not a database"},
    {"truncated",                   [](const std::string& p) { MakeLargeStore(p); const std::string bytes = ReadFile(p); WriteFile(p, bytes.substr(0, bytes.size() / 2)); }, "damaged"},
    {"header only",                 [](const std::string& p) { MakeLargeStore(p); WriteFile(p, ReadFile(p).substr(0, 60)); },                                  "not a settings store"},
    {"another program's database",  [](const std::string& p) { Sql(p, "CREATE TABLE notes (title TEXT); INSERT INTO notes VALUES ('x')"); },                 "not a settings store"},
    {"newer schema version",        [](const std::string& p) { MakeStoreThen(p, "PRAGMA user_version = 2"); },                                               "schema version is 2"},
    {"extra table",                 [](const std::string& p) { MakeStoreThen(p, "CREATE TABLE extra (x)"); },                                                "unexpected table 'extra'"},
    {"trigger",                     [](const std::string& p) { MakeStoreThen(p, "CREATE TRIGGER spy AFTER INSERT ON setting BEGIN DELETE FROM setting; END"); }, "unexpected trigger 'spy'"},
    {"missing table",               [](const std::string& p) { MakeStoreThen(p, "DROP TABLE preference"); },                                                "lacks the table 'preference'"},
};
// clang-format on

void PrintTo(const BadStore& bad, std::ostream* out) {
    *out << bad.name;
}

class BadStoreTest : public zeltest::HostTest,
                     public ::testing::WithParamInterface<std::tuple<BadStore, bool>> {
protected:
    TempFolder folder_;
};

TEST_P(BadStoreTest, IsRefusedByNameAndLeftByteForByte) {
    const auto& [bad, adminIsBad] = GetParam();
    const std::string user = folder_.File("settings.db"), admin = folder_.File("admin.db");
    const std::string badPath = adminIsBad ? admin : user;
    bad.make(badPath);
    const std::string bytes = ReadFile(badPath);
    const auto before = fs::last_write_time(badPath);

    for (bool adminMode : {false, true}) {
        try {
            zelbench::OpenStores(user, admin, adminMode);
            ADD_FAILURE() << "opened a bad store";
        } catch (const zelbench::StoreError& error) {
            EXPECT_EQ(error.Path(), badPath);
            const std::string message = error.what();
            EXPECT_NE(message.find("settings store " + badPath + " is not a valid store: "),
                      std::string::npos)
                << message;
            EXPECT_NE(message.find(bad.reason), std::string::npos) << message;
            EXPECT_NE(message.find("; the file was left as it was"), std::string::npos) << message;
        }
        // A failed open never falls back to other stores.
        EXPECT_EQ(ZELSysSettingRepository::GetRepository("JR4HXNNOpen"), nullptr);
    }
    EXPECT_EQ(ReadFile(badPath), bytes);
    EXPECT_EQ(fs::last_write_time(badPath), before);
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        EXPECT_FALSE(fs::exists(badPath + suffix)) << suffix;

    const auto shell = RunZelhost(
        folder_, {"--settings", user, "--admin", admin, "settings", "set", "--force", "R", "K", "1"});
    EXPECT_EQ(shell.exitCode, 2);
    EXPECT_NE(shell.err.find(badPath), std::string::npos) << shell.err;
    EXPECT_EQ(ReadFile(badPath), bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, BadStoreTest,
                         ::testing::Combine(::testing::ValuesIn(kBadStores), ::testing::Bool()),
                         [](const auto& info) {
                             return zeltest::Identifier(std::string(std::get<0>(info.param).name) +
                                                        (std::get<1>(info.param) ? "_admin" : "_user"));
                         });

// A write-ahead log is a user's store's own: an administrator store never has one, and one that does is
// refused before SQLite could put the log's files beside it.
using StoreJournalTest = zeltest::HostTest;

TEST_F(StoreJournalTest, WriteAheadLogIsForAUserStoreOnly) {
    TempFolder folder;
    const std::string user = folder.File("settings.db"), admin = folder.File("admin.db");
    MakeStoreThen(admin, "PRAGMA journal_mode = WAL");
    const std::string bytes = ReadFile(admin);
    for (bool adminMode : {false, true}) {
        try {
            zelbench::OpenStores(user, admin, adminMode);
            ADD_FAILURE() << "opened an administrator store in write-ahead-log mode";
        } catch (const zelbench::StoreError& error) {
            EXPECT_NE(std::string(error.what())
                          .find("is not a valid store: it is a database in write-ahead-log "
                                "mode, which only a user's store is; the file was left"),
                      std::string::npos)
                << error.what();
        }
    }
    EXPECT_EQ(ReadFile(admin), bytes);
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        EXPECT_FALSE(fs::exists(admin + suffix)) << suffix;

    fs::rename(admin, user);
    zelbench::OpenStores(user, admin, false);
    EXPECT_EQ(zelbench::Repository("Large").Saved("key1"), SettingValue{std::string(200, 'b')});
}

// Where the log's shared memory cannot be had, the store keeps its rollback journal, says so once, and its
// saves still reach the file.
TEST_F(StoreJournalTest, StoreWithoutSharedMemoryKeepsARollbackJournalAndSaysSoOnce) {
    TempFolder folder;
    const std::string user = folder.File("settings.db"), admin = folder.File("admin.db");
    zelbench::ClearDiagnostics();
    fs::create_directory(user + "-shm"); // no file can be mapped there
    for (int session = 0; session < 2; ++session) {
        zelbench::OpenStores(user, admin, false);
        zelbench::Repository repo("R");
        ASSERT_TRUE(repo.Set("K", session));
        ASSERT_TRUE(repo.Save());
        zelbench::CloseStores();
        EXPECT_EQ(Sql(user, "SELECT value FROM setting WHERE repository = 'R'"), std::to_string(session));
    }
    EXPECT_EQ(Sql(user, "PRAGMA journal_mode"), "delete");
    ASSERT_EQ(zelbench::Diagnostics().size(), 1u);
    EXPECT_EQ(zelbench::Diagnostics()[0].file, user);
    EXPECT_EQ(zelbench::Diagnostics()[0].message.rfind(
                  "settings store " + user + " keeps a rollback journal, a slower save: ", 0),
              0u)
        << zelbench::Diagnostics()[0].message;

    // A store in write-ahead-log mode that loses its shared memory is still read, and its next save puts it
    // back to the rollback journal.
    const std::string other = folder.File("other.db");
    zelbench::OpenStores(other, admin, false);
    ASSERT_TRUE(zelbench::Repository("R").Set("K", 9));
    ASSERT_TRUE(zelbench::Repository("R").Save());
    zelbench::CloseStores();
    ASSERT_EQ(Sql(other, "PRAGMA journal_mode"), "wal");
    fs::remove(other + "-shm");
    fs::create_directory(other + "-shm");
    zelbench::OpenStores(other, admin, false);
    EXPECT_EQ(zelbench::Repository("R").Saved("K"), SettingValue{9});
    ASSERT_TRUE(zelbench::Repository("R").Set("K", 10));
    ASSERT_TRUE(zelbench::Repository("R").Save());
    zelbench::CloseStores();
    EXPECT_EQ(Sql(other, "SELECT value FROM setting WHERE repository = 'R'"), "10");
    EXPECT_EQ(Sql(other, "PRAGMA journal_mode"), "delete");
    EXPECT_EQ(zelbench::Diagnostics().size(), 2u);
}

// A session killed with saves in its log, its store then removed: a new store is not made beside that log,
// which SQLite would play back into it.
TEST_F(StoreJournalTest, NewStoreIsNotMadeBesideTheLogOfAnEarlierOne) {
    TempFolder folder;
    const std::string user = folder.File("settings.db"), admin = folder.File("admin.db");
    MakeStoreThen(user, "PRAGMA journal_mode = WAL");
    WriteFile(user + "-wal", "frames of an earlier store");
    fs::remove(user);
    try {
        zelbench::OpenStores(user, admin, false);
        ADD_FAILURE() << "made a store beside an earlier store's log";
    } catch (const zelbench::StoreError& error) {
        EXPECT_NE(std::string(error.what())
                      .find("cannot be opened: the log of an earlier store, " + user +
                            "-wal, lies beside it and would be played back into a new "
                            "store: move it away first"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_FALSE(fs::exists(user));
    EXPECT_EQ(ReadFile(user + "-wal"), "frames of an earlier store");
}

// Another program leaves a table that no store has in the log of a store, unchecked: the store is refused,
// and the refusal writes neither the file nor its log, which it does not empty into the file.
TEST_F(StoreJournalTest, StoreRefusedForWhatItsLogHoldsIsLeftAsItWas) {
    TempFolder folder;
    const std::string user = folder.File("settings.db"), admin = folder.File("admin.db");
    MakeStoreThen(user, "PRAGMA journal_mode = WAL");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(user.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE extra (x)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    fs::remove(user + "-shm");
    const std::string bytes = ReadFile(user), log = ReadFile(user + "-wal");
    ASSERT_FALSE(log.empty());
    try {
        zelbench::OpenStores(user, admin, false);
        ADD_FAILURE() << "opened a store with a table of another program";
    } catch (const zelbench::StoreError& error) {
        EXPECT_NE(std::string(error.what()).find("unexpected table 'extra'; the file was left as it was"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_TRUE(ReadFile(user) == bytes) << "the file was written";
    EXPECT_TRUE(ReadFile(user + "-wal") == log) << "the log was written";
    EXPECT_FALSE(fs::exists(user + "-shm"));
}

// An open reads only what it needs, so a damaged page that no read reaches shows only when asked for.
TEST(StoreCheckTest, CheckFindsADamagedPageThatAGetDoesNotRead) {
    TempFolder folder;
    const std::string user = folder.File("settings.db"), admin = folder.File("admin.db");
    MakeLargeStore(user);
    Sql(user, "INSERT INTO setting (repository, key, value) VALUES ('Small', 'K', 7)");
    // The first leaf of "Large": its first row, far from the pages that lead to "Small".
    std::string bytes = ReadFile(user);
    const std::size_t row = bytes.find("Largekey0" + std::string(20, 'a'));
    ASSERT_NE(row, std::string::npos);
    const std::size_t pageSize = std::stoul(Sql(user, "PRAGMA page_size"));
    const std::size_t page = row / pageSize;
    ASSERT_GT(page, 0u);
    bytes.replace(page * pageSize, pageSize, std::string(pageSize, '\x5a'));
    WriteFile(user, bytes);

    const std::vector<std::string> stores = {"--settings", user, "--admin", admin, "settings"};
    const auto run = [&](std::vector<std::string> command) {
        command.insert(command.begin(), stores.begin(), stores.end());
        return RunZelhost(folder, command);
    };
    const auto get = run({"get", "Small", "K"});
    EXPECT_EQ(get.exitCode, 0) << get.err;
    EXPECT_EQ(get.out, "7\n");

    const auto check = run({"check"});
    EXPECT_EQ(check.exitCode, 2);
    EXPECT_NE(check.err.find("settings store " + user + " is not a valid store: it is damaged"),
              std::string::npos)
        << check.err;
    EXPECT_NE(check.err.find("the file was left as it was"), std::string::npos) << check.err;
    EXPECT_EQ(ReadFile(user), bytes);

    // A sound store passes; a missing administrator store is no store to check.
    const std::string sound = folder.File("sound.db");
    MakeLargeStore(sound);
    const auto passed =
        RunZelhost(folder, {"--settings", sound, "--admin", user + ".admin", "settings", "check"});
    EXPECT_EQ(passed.exitCode, 0) << passed.err;
    EXPECT_EQ(passed.out, sound + ": ok\n");
}

using StoreOpenTest = zeltest::HostTest;

TEST_F(StoreOpenTest, FolderInPlaceOfTheStoreIsNamed) {
    TempFolder folder;
    fs::create_directory(folder.File("settings.db"));
    try {
        zelbench::OpenStores(folder.File("settings.db"), folder.File("admin.db"), false);
        ADD_FAILURE() << "opened a folder";
    } catch (const zelbench::StoreError& error) {
        EXPECT_NE(std::string(error.what()).find(folder.File("settings.db")), std::string::npos)
            << error.what();
    }
}

TEST_F(StoreOpenTest, EmptyFileBecomesANewStore) {
    TempFolder folder;
    WriteFile(folder.File("settings.db"), "");
    zelbench::OpenStores(folder.File("settings.db"), folder.File("admin.db"), false);
    zelbench::Repository repo("R");
    ASSERT_TRUE(repo.Set("K", 1));
    EXPECT_TRUE(repo.Save());
    EXPECT_EQ(repo.Saved("K"), SettingValue{1});
}

// A store that fails under an open session: the repository answers a failure, and the host reports it, naming
// the store, without printing anything itself.
TEST_F(StoreTest, FailedOperationAnswersAFailureAndIsReportedNamingTheStore) {
    ZELSysSettingRepository* repository = ZELSysSettingRepository::GetRepository("R");
    ASSERT_NE(repository, nullptr);
    WriteFile(UserPath(), std::string(ReadFile(UserPath()).size(), 'x')); // another program spoils it
    zelbench::ClearDiagnostics();
    testing::internal::CaptureStderr();
    int value = 0;
    EXPECT_EQ(repository->ReadAttr("K", &value), E_FAIL);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(zelbench::Diagnostics().size(), 1u);
    const zelbench::Diagnostic& reported = zelbench::Diagnostics()[0];
    EXPECT_EQ(reported.file, UserPath());
    EXPECT_EQ(reported.line, 0);
    EXPECT_EQ(reported.message.rfind("settings store " + UserPath() + ": reading failed: ", 0), 0u)
        << reported.message;
    EXPECT_EQ(reported.Text(), reported.message);
}

using StorePathTest = zeltest::HostTest;

TEST_F(StorePathTest, DefaultsFollowTheConfigurationFolder) {
    TempFolder folder;
    const std::string home = folder.File("home"), config = folder.File("config");
    const ScopedEnv homeEnv("HOME", home.c_str());
    struct Case {
        std::optional<std::string> xdg;
        std::string folder;
    };
    // clang-format off
    const Case cases[] = {
        {config,                         config + "/zelhost"},
        {std::nullopt,                   home + "/.config/zelhost"},
        {std::string(""),                home + "/.config/zelhost"},
        {std::string("relative/config"), home + "/.config/zelhost"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg.value_or("(unset)"));
        const ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg ? c.xdg->c_str() : nullptr);
        EXPECT_EQ(zelbench::DefaultUserStorePath(), c.folder + "/settings.db");
        // The site's store, which no user's configuration moves.
        EXPECT_EQ(zelbench::DefaultAdminStorePath(), "/etc/zelhost/admin.db");
    }
}

TEST_F(StorePathTest, DefaultUserStoreIsCreatedWithItsFoldersAndTheAdministratorStoreIsNot) {
    TempFolder folder;
    const ScopedEnv xdg("XDG_CONFIG_HOME", folder.File("deep/config").c_str());
    // A user session never creates the administrator store, wherever it is.
    zelbench::OpenStores("", folder.File("site/admin.db"), false);
    EXPECT_EQ(zelbench::UserStorePath(), folder.File("deep/config/zelhost/settings.db"));
    EXPECT_TRUE(fs::is_regular_file(zelbench::UserStorePath()));
    EXPECT_FALSE(fs::exists(folder.File("site")));
    // The administrator's session creates its store on first use, folders too.
    zelbench::SetAdminMode(true);
    EXPECT_TRUE(fs::is_regular_file(folder.File("site/admin.db")));
    zelbench::SetAdminMode(false);
}

} // namespace
