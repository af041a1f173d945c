// A site's policy from files, as configuration management distributes them: settings update publishes the
// files of a folder into the administrator store (checked first, in name order, a later file winning per
// key), leaves the store alone when it already holds them, and with --check tells drift; load --dry-run
// tells what a load would change.
#include "CaseName.h"
#include "HostTest.h"
#include "TestFiles.h"
#include "TestProcess.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

using ::testing::HasSubstr;
using zeltest::ProcessResult;
using zeltest::ReadFile;
using zeltest::TempFolder;
using zeltest::WriteFile;

// Each test writes policy files into a folder, runs zelhost settings on them as a child process
// and compares the output, the exit status and the administrator store with what the files ask
// for. PolicyFile supplies the input, Settings and Done run the commands, and Line reads the
// result back as a user session sees it. Publishing needs an administrator session, while the
// check for drift also runs in a user's. Several tests compare the bytes of the store before and
// after, because a refused update, a check or a dry run must leave it untouched.
class SitePolicyTest : public zeltest::HostTest {
protected:
    // Creates the policy folder but no store. The test of --check depends on this: it expects the
    // administrator store to be absent until something is published.
    void SetUp() override {
        HostTest::SetUp();
        std::filesystem::create_directories(Policy());
    }
    std::string Policy() const { return folder_.File("policy.d"); }
    std::string Admin() const { return folder_.File("admin.db"); }
    // The name matters as much as the text: the files are taken in name order, so the number at
    // its start decides which one wins.
    void PolicyFile(const std::string& name, const std::string& text) const {
        WriteFile(Policy() + "/" + name, text);
    }
    // Without adminMode the command runs as a user of the same two stores, so one test can publish
    // as the administrator and then look at the result as a user.
    ProcessResult Settings(const std::vector<std::string>& args, bool adminMode = false) {
        std::vector<std::string> all{"--settings", folder_.File("settings.db"), "--admin", Admin()};
        if (adminMode) all.push_back("--admin-mode");
        all.push_back("settings");
        all.insert(all.end(), args.begin(), args.end());
        return zeltest::RunZelhost(folder_, all);
    }
    void Done(const std::vector<std::string>& args, bool adminMode = false) {
        const ProcessResult result = Settings(args, adminMode);
        ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    }
    std::string AdminDump() { return Settings({"dump", "JR4HXNNOpen"}, true).out; }
    // What a user session reads of a key, and whether it is locked: its line of the listing.
    std::string Line(const std::string& key) {
        // The --all gives a line to keys that hold no value too, so a key locked without a value
        // is found. The blank after the key stops a name from matching a longer one that begins
        // with it.
        for (const std::string& line : zeltest::Lines(Settings({"list", "--all", "JR4HXNNOpen"}).out))
            if (line.starts_with(key + " ")) return line;
        // A key that is not listed gives an empty string, which differs from each line that the
        // tests compare with.
        return {};
    }

    TempFolder folder_;
};

// The files disagree on two keys. HXNNOpenLockMode is 1 and locked in the first but 0 in the
// second, so it ends as 0 without a lock: a later entry replaces value and lock together. The
// spinner's key goes from 500 to 2000 with a lock, and HXNNOpenSearchMode, named in the first file
// alone, keeps its 1.
TEST_F(SitePolicyTest, LaterFilesWinPerKeyAndTheStoreHoldsExactlyThePolicy) {
    // Published by hand before the files took over: update removes it.
    Done({"set", "HXNPropagate", "SavePreference14", "1"}, true);
    // An entry is either a bare value, which carries no lock, or an object with a value and a
    // lock. Both forms are used in each file so that each can override the other.
    PolicyFile("10-open.json", R"({"JR4HXNNOpen": {"HXNNOpenLockMode": {"value": 1, "locked": true},
                                                    "HXNNOpenSearchMode": 1,
                                                    "HXNNOpenMaxNbElemBeforeWarningMode": 500}})");
    PolicyFile("20-site.json", R"({"JR4HXNNOpen": {"HXNNOpenLockMode": 0,
                                                    "HXNNOpenMaxNbElemBeforeWarningMode": {"value": 2000, "locked": true}}})");
    // Only *.json counts, hidden files neither: an editor's leftovers publish nothing.
    PolicyFile("README", "not JSON");
    // If the hidden file were read, its text for an integer key would make the update fail, so
    // success below shows that it was skipped.
    PolicyFile(".30-draft.json", R"({"JR4HXNNOpen": {"HXNNOpenSearchMode": "no"}})");
    const ProcessResult update = Settings({"update", Policy()}, true);
    ASSERT_EQ(update.exitCode, 0) << update.err;
    // The output is a diff from the store to the policy: a minus marks what the store holds and
    // the policy does not, a plus what the policy brings. Lines are sorted by repository and then
    // by key, and the count of 2 files confirms that the README and the draft were left out.
    EXPECT_EQ(update.out, "--- " + Admin() + "\n+++ " + Policy() + "\n" +
                              "-HXNPropagate SavePreference14 = 1\n"
                              "+JR4HXNNOpen HXNNOpenLockMode = 0\n"
                              "+JR4HXNNOpen HXNNOpenMaxNbElemBeforeWarningMode = 2000 (locked)\n"
                              "+JR4HXNNOpen HXNNOpenSearchMode = 1\n" +
                              Admin() + ": published the policy of " + Policy() + " (2 files)\n");
    EXPECT_EQ(Line("HXNNOpenLockMode"), "HXNNOpenLockMode = 0");
    EXPECT_EQ(Line("HXNNOpenMaxNbElemBeforeWarningMode"),
              "HXNNOpenMaxNbElemBeforeWarningMode = 2000 (locked)");
    // A repository that is asked for by name is printed even when it holds nothing, so the empty
    // object shows that the value set by hand is gone.
    EXPECT_EQ(Settings({"dump", "HXNPropagate"}, true).out, "{\n  \"HXNPropagate\": {}\n}\n");

    // Renamed, the same files take the other order.
    std::filesystem::rename(Policy() + "/10-open.json", Policy() + "/30-open.json");
    // The order is now 20-site.json, then 30-open.json, and the results swap: the lock mode
    // becomes 1 with its lock, and the other key falls back to 500 and loses the lock that came
    // with 2000.
    ASSERT_EQ(Settings({"update", Policy()}, true).exitCode, 0);
    EXPECT_EQ(Line("HXNNOpenLockMode"), "HXNNOpenLockMode = 1 (locked)");
    EXPECT_EQ(Line("HXNNOpenMaxNbElemBeforeWarningMode"), "HXNNOpenMaxNbElemBeforeWarningMode = 500");
}

// The file names one key, yet five end up locked. The listing of a user session is read because
// that is where the locks take effect.
TEST_F(SitePolicyTest, ALockInAFileLocksTheKeysLockGroup) {
    PolicyFile("10-edit.json",
               R"({"JR4HXNNOpen": {"HXNNOpenEditabilityMode": {"value": 1, "locked": true}}})");
    Done({"update", Policy()}, true);
    for (const char* key :
         {"HXNNOpenEditabilityMode", "HXNNOpenForbidEditionMode", "HXNNOpenWarnPessEditionMode",
          "HXNNOpenWarningEditionMode", "HXNNOpenWarnOpportEditionMode"})
        EXPECT_THAT(Line(key), ::testing::EndsWith("(locked)")) << key;
    // A key of the same repository outside the group stays free, so the lock spreads over its
    // group and not over the whole repository.
    EXPECT_THAT(Line("HXNNOpenLockMode"), ::testing::Not(HasSubstr("locked")));
}

// One bad file and the message that follows its path. There is no exit status here, as in the
// table for load, because the test expects 2 for each row.
struct BadPolicy {
    const char* name;
    const char* text;
    const char* said; // after "settings update: POLICY/20-bad.json"
};

// clang-format off
const BadPolicy kBadPolicies[] = {
    {"unknown key",     R"({"JR4HXNNOpen": {"HXNNOpenLockMod": 1}})",
     ": JR4HXNNOpen HXNNOpenLockMod: JR4HXNNOpen has no key \"HXNNOpenLockMod\"; did you mean \"HXNNOpenLockMode\"?; nothing was published"},
    {"value not taken", R"({"HXNPropagate": {"SavePreference16": 64}})",
     ": HXNPropagate SavePreference16: 64 is outside what SavePreference16 takes (integer 0..63); nothing was published"},
    {"bad lock",        R"({"JR4HXNNOpen": {"HXNNOpenLockMode": {"value": 1, "locked": 1}}})",
     ": JR4HXNNOpen HXNNOpenLockMode: \"locked\" is true or false; nothing was published"},
    {"not JSON",        R"({"JR4HXNNOpen": )", " is not JSON ("},
};
// clang-format on

void PrintTo(const BadPolicy& bad, std::ostream* out) {
    *out << bad.name;
}

class BadSitePolicyTest : public SitePolicyTest, public ::testing::WithParamInterface<BadPolicy> {};

TEST_P(BadSitePolicyTest, PublishesNothingAndNamesTheFileAndTheEntry) {
    const BadPolicy& bad = GetParam();
    // Puts 0 into the store, so that publishing the good file alone, with its locked 1, would
    // change the bytes compared at the end.
    Done({"set", "JR4HXNNOpen", "HXNNOpenLockMode", "0"}, true);
    const std::string before = ReadFile(Admin());
    // The good file comes first: nothing of it is published either.
    PolicyFile("10-good.json", R"({"JR4HXNNOpen": {"HXNNOpenLockMode": {"value": 1, "locked": true}}})");
    PolicyFile("20-bad.json", bad.text);
    // The two runs differ in session as well: the update runs as administrator, the check as a
    // user. Both have to reject the file in the same words.
    for (const bool check : {false, true}) {
        const ProcessResult update = Settings(check ? std::vector<std::string>{"update", "--check", Policy()}
                                                    : std::vector<std::string>{"update", Policy()},
                                              !check);
        // The status must be 2 also with --check, where 1 means that the store differs from the
        // policy. A monitoring script can thus tell a broken policy from drift.
        EXPECT_EQ(update.exitCode, 2) << update.out;
        EXPECT_THAT(update.err,
                    HasSubstr("zelhost: settings update: " + Policy() + "/20-bad.json" + bad.said));
        // No part of a diff is printed, not even for the good file: the files are all checked
        // before anything is compared.
        EXPECT_EQ(update.out, "");
    }
    EXPECT_EQ(ReadFile(Admin()), before);
}

INSTANTIATE_TEST_SUITE_P(Files, BadSitePolicyTest, ::testing::ValuesIn(kBadPolicies), zeltest::CaseName{});

// The policy holds a lock on a key with a lock group, so the store has more locked keys than the
// file names. The second update must count these as part of the policy, or it would find a
// difference each time and publish again.
TEST_F(SitePolicyTest, AnUnchangedPolicyLeavesTheFileAsItWas) {
    PolicyFile("10-open.json", R"({"JR4HXNNOpen": {"HXNNOpenEditabilityMode": {"value": 1, "locked": true},
                                                    "HXNNOpenLockMode": 0}})");
    Done({"update", Policy()}, true);
    const std::string bytes = ReadFile(Admin());
    // The file's metadata is taken along with its bytes, because writing the same content again
    // would not show in the bytes.
    struct stat before {};
    ASSERT_EQ(stat(Admin().c_str(), &before), 0);

    const ProcessResult again = Settings({"update", Policy()}, true);
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out, Admin() + " holds the policy of " + Policy() + "; the file was left as it was\n");
    EXPECT_EQ(ReadFile(Admin()), bytes);
    struct stat after {};
    ASSERT_EQ(stat(Admin().c_str(), &after), 0);
    // A file written anew and renamed over the old one has another inode number, even with equal
    // content. The times below cover the other case, a rewrite in place, which keeps the inode but
    // moves the time of change.
    EXPECT_EQ(after.st_ino, before.st_ino) << "a publication replaced the file";
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
}

TEST_F(SitePolicyTest, CheckTellsDriftAndChangesNothing) {
    PolicyFile("10-open.json", R"({"JR4HXNNOpen": {"HXNNOpenLockMode": {"value": 1, "locked": true}}})");
    // Nothing published yet: every entry is missing.
    const ProcessResult unpublished = Settings({"update", "--check", Policy()});
    EXPECT_EQ(unpublished.exitCode, 1);
    EXPECT_EQ(unpublished.out,
              "--- " + Admin() + "\n+++ " + Policy() + "\n+JR4HXNNOpen HXNNOpenLockMode = 1 (locked)\n");
    EXPECT_FALSE(std::filesystem::exists(Admin())) << "a check created the administrator store";

    Done({"update", Policy()}, true);
    const ProcessResult matching = Settings({"update", "--check", Policy()});
    EXPECT_EQ(matching.exitCode, 0) << matching.err;
    EXPECT_EQ(matching.out, Admin() + " holds the policy of " + Policy() + "\n");

    // A hand on the store since: a lock lifted and a value added.
    Done({"unlock", "JR4HXNNOpen", "HXNNOpenLockMode"}, true);
    Done({"set", "JR4HXNNOpen", "HXNNOpenSearchMode", "1"}, true);
    const std::string drifted = ReadFile(Admin());
    // The check gives the same answer in both sessions. It compares the administrator store with
    // the files, and the session does not change what is compared.
    for (const bool adminMode : {false, true}) {
        const ProcessResult drift = Settings({"update", "--check", Policy()}, adminMode);
        EXPECT_EQ(drift.exitCode, 1) << drift.err;
        // The lifted lock shows as a pair for one key, the stored state and the wanted one,
        // although the value 1 is the same in both. The added key has a minus alone, since an
        // update would remove it.
        EXPECT_EQ(drift.out, "--- " + Admin() + "\n+++ " + Policy() + "\n" +
                                 "-JR4HXNNOpen HXNNOpenLockMode = 1\n"
                                 "+JR4HXNNOpen HXNNOpenLockMode = 1 (locked)\n"
                                 "-JR4HXNNOpen HXNNOpenSearchMode = 1\n");
    }
    EXPECT_EQ(ReadFile(Admin()), drifted);
    // Publishing again undoes both changes made by hand, and the check that follows finds no
    // difference.
    Done({"update", Policy()}, true);
    EXPECT_EQ(Settings({"update", "--check", Policy()}).exitCode, 0);
}

TEST_F(SitePolicyTest, UpdateNeedsTheAdministratorAndAFolder) {
    // The policy itself is valid, so the first refusal can come only from the session and the
    // second only from the folder.
    PolicyFile("10-open.json", R"({"JR4HXNNOpen": {"HXNNOpenLockMode": 1}})");
    const ProcessResult user = Settings({"update", Policy()});
    EXPECT_EQ(user.exitCode, 2);
    EXPECT_THAT(user.err,
                HasSubstr("settings update changes the administrator store and needs --admin-mode"));
    const ProcessResult missing = Settings({"update", folder_.File("nowhere")}, true);
    EXPECT_EQ(missing.exitCode, 2);
    // The reason is the system's own text for a path that does not exist.
    EXPECT_THAT(missing.err, HasSubstr("settings update: " + folder_.File("nowhere") +
                                       " cannot be read: No such file or directory; nothing was published"));
    // Neither attempt has published anything: the repository is printed because it was asked for,
    // and it is empty.
    EXPECT_EQ(Settings({"dump", "JR4HXNNOpen"}, true).out, "{\n  \"JR4HXNNOpen\": {}\n}\n");
}

TEST_F(SitePolicyTest, ADryRunTellsWhatALoadWouldChangeAndChangesNothing) {
    Done({"set", "JR4HXNNOpen", "HXNNOpenLockMode", "1"});
    // This key is not in the file loaded below. Since a load replaces the repository, the dry run
    // must announce its removal, a line with a minus and no plus.
    Done({"set", "JR4HXNNOpen", "HXNNOpenDlgMaxNbElemBeforeWarningMode", "1"});
    Done({"set", "JR4HXNNOpen", "HXNNOpenEditabilityMode", "1"}, true);
    const std::string user = ReadFile(folder_.File("settings.db")), admin = ReadFile(Admin());
    const std::string file = folder_.File("load.json");
    // Gives the other two kinds of change: the lock mode goes from 1 to 0 and needs a minus and a
    // plus, while the spinner's key is new and needs a plus alone.
    WriteFile(file, R"({"JR4HXNNOpen": {"HXNNOpenLockMode": 0, "HXNNOpenMaxNbElemBeforeWarningMode": 10}})");
    const ProcessResult userRun = Settings({"load", "--dry-run", file});
    EXPECT_EQ(userRun.exitCode, 0) << userRun.err;
    EXPECT_EQ(userRun.out, "--- " + folder_.File("settings.db") + "\n+++ " + file + "\n" +
                               "-JR4HXNNOpen HXNNOpenDlgMaxNbElemBeforeWarningMode = 1\n"
                               "-JR4HXNNOpen HXNNOpenLockMode = 1\n"
                               "+JR4HXNNOpen HXNNOpenLockMode = 0\n"
                               "+JR4HXNNOpen HXNNOpenMaxNbElemBeforeWarningMode = 10\n");
    // The administrator's: a lock of the file locks the key's lock group.
    WriteFile(file, R"({"JR4HXNNOpen": {"HXNNOpenEditabilityMode": {"value": 1, "locked": true}}})");
    // The same path now holds a file with a lock, and the session makes the administrator store
    // the one compared. The user store does not appear in this diff.
    const ProcessResult adminRun = Settings({"load", "--dry-run", file}, true);
    EXPECT_EQ(adminRun.exitCode, 0) << adminRun.err;
    // The named key changes from 1 to 1 with a lock. The other four keys of its group gain a lock
    // without a value, so their lines have no equals sign.
    EXPECT_EQ(adminRun.out, "--- " + Admin() + "\n+++ " + file + "\n" +
                                "-JR4HXNNOpen HXNNOpenEditabilityMode = 1\n"
                                "+JR4HXNNOpen HXNNOpenEditabilityMode = 1 (locked)\n"
                                "+JR4HXNNOpen HXNNOpenForbidEditionMode (locked)\n"
                                "+JR4HXNNOpen HXNNOpenWarnOpportEditionMode (locked)\n"
                                "+JR4HXNNOpen HXNNOpenWarnPessEditionMode (locked)\n"
                                "+JR4HXNNOpen HXNNOpenWarningEditionMode (locked)\n");
    // Both stores are compared, after a dry run in each session, so neither run may have written
    // to its own store or to the other.
    EXPECT_EQ(ReadFile(folder_.File("settings.db")), user);
    EXPECT_EQ(ReadFile(Admin()), admin);
    // What the dry run said is what the load does.
    Done({"load", file}, true);
    // The dry run serves as the check of the real load: once the file is loaded, it finds nothing
    // left to change, the locks added for the group included.
    EXPECT_EQ(Settings({"load", "--dry-run", file}, true).out,
              "loading " + file + " would change nothing in " + Admin() + "\n");
}

} // namespace
