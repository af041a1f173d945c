// The administrator store as a site installs it and as a user's session meets it: only a missing store means
// no administrator values and locks; any other failure to reach it, and a store that is the user's own file
// too, refuses the session before anything is written. A publication makes the site's folders and file
// readable by every user whatever the umask, keeps a replaced file's mode and owner and leaves links in
// place; `settings check` warns of modes that would keep users from reading the store or let them write it.
#include "CaseName.h"
#include "HostTest.h"
#include "TestFiles.h"
#include "TestProcess.h"

#include <gmock/gmock.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <tuple>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using zeltest::ProcessResult;
using zeltest::TempFolder;

// Every file, folder and link under folder: its bytes (a link's target), its mode and when it was last
// written.
using Snapshot = std::map<std::string, std::tuple<std::string, unsigned, long long>>;

Snapshot SnapshotOf(const std::string& folder) {
    Snapshot snapshot;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        struct stat status {};
        lstat(entry.path().c_str(), &status);
        const std::string content = S_ISLNK(status.st_mode)   ? fs::read_symlink(entry.path()).string()
                                    : S_ISREG(status.st_mode) ? zeltest::ReadFile(entry.path())
                                                              : std::string();
        snapshot[entry.path().string()] = {content, static_cast<unsigned>(status.st_mode),
                                           status.st_mtim.tv_sec * 1000000000LL + status.st_mtim.tv_nsec};
    }
    return snapshot;
}

unsigned ModeOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

// The umask of this process, and so of the sessions it starts, for a scope.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : old_(umask(mask)) {}
    ~ScopedUmask() { umask(old_); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t old_;
};

// A user store in user/ that an unprivileged user made and writes, and the site's store in site/, which an
// administrator session made with a value and a lock.
class AdminStoreTest : public zeltest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        fs::permissions(folder_.Path(), fs::perms(0755));
        fs::create_directory(Path("user"));
        fs::permissions(Path("user"), fs::perms(0777));
        fs::create_directory(Path("site"));
        ASSERT_EQ(Session("site/none.db", {"settings", "set", "--force", "R", "K", "1"}, true).exitCode, 0);
        for (const char* command : {"set", "lock"}) {
            std::vector<std::string> args{"--admin-mode", "settings", command, "--force", "R", "A"};
            if (std::string(command) == "set") args.push_back("5");
            const ProcessResult admin = Session("site/admin.db", args, false);
            ASSERT_EQ(admin.exitCode, 0) << admin.err;
        }
    }
    std::string Path(const std::string& name) const { return folder_.File(name); }
    // zelhost on the user store with the administrator store at admin (in the test's folder).
    ProcessResult Session(const std::string& admin, const std::vector<std::string>& args,
                          bool unprivileged) const {
        std::vector<std::string> all{"--settings", Path("user/settings.db"), "--admin", Path(admin)};
        all.insert(all.end(), args.begin(), args.end());
        return zeltest::RunZelhost(folder_, all, {}, "/dev/null", unprivileged);
    }

    TempFolder folder_;
};

struct AdminFault {
    const char* name;
    std::function<void(const std::string& folder)> make; // in the test's folder
    const char* admin; // the administrator store's path in the test's folder
    const char* err;   // part of standard error; "FOLDER" stands for the test's folder
};

// clang-format off
const AdminFault kFaults[] = {
    {"missing",                  {},                                                                        "site/none.db",           nullptr},
    {"a folder it may not enter", [](const std::string& f) { fs::permissions(f + "/site", fs::perms(0700)); },
     "site/admin.db", "cannot be opened: the folder FOLDER/site is there, but this user may not enter it: reaching the store needs search permission (x)"},
    {"a file it may not read",   [](const std::string& f) { fs::permissions(f + "/site/admin.db", fs::perms(0600)); },
     "site/admin.db", "cannot be opened: this user may not read the file (mode 0600): reading the store needs read permission (r) on it"},
    {"a file in place of a folder", {},                                                                     "site/admin.db/admin.db",
     "cannot be opened: FOLDER/site/admin.db on its way is a file, not a folder"},
    {"a loop of links",          [](const std::string& f) { fs::create_symlink("loop.db", f + "/site/loop.db"); },
     "site/loop.db", "cannot be opened: its symbolic links lead round in a loop"},
    {"the user store itself",    {},                                                                        "user/settings.db",
     "settings store FOLDER/user/settings.db is the administrator store FOLDER/user/settings.db too"},
    {"a link to the user store", [](const std::string& f) { fs::create_symlink("../user/settings.db", f + "/site/link.db"); },
     "site/link.db", "settings store FOLDER/user/settings.db is the administrator store FOLDER/site/link.db too"},
    {"a second name of the user store", [](const std::string& f) { fs::create_hard_link(f + "/user/settings.db", f + "/site/hard.db"); },
     "site/hard.db", "settings store FOLDER/user/settings.db is the administrator store FOLDER/site/hard.db too"},
};
// clang-format on

void PrintTo(const AdminFault& fault, std::ostream* out) {
    *out << fault.name;
}

class AdminFaultTest : public AdminStoreTest, public ::testing::WithParamInterface<AdminFault> {};

// A user's write: refused with the cause and nothing written, but where there is no administrator store.
TEST_P(AdminFaultTest, RefusesTheSessionAndWritesNothingUnlessTheStoreIsMissing) {
    const AdminFault& fault = GetParam();
    if (fault.make) fault.make(folder_.Path());
    const Snapshot before = SnapshotOf(folder_.Path());

    const ProcessResult set = Session(fault.admin, {"settings", "set", "--force", "R", "K", "2"}, true);
    if (!fault.err) {
        EXPECT_EQ(set.exitCode, 0) << set.err;
        EXPECT_EQ(Session(fault.admin, {"settings", "get", "R", "K"}, true).out, "2\n");
        return;
    }
    std::string err = fault.err;
    for (std::size_t at; (at = err.find("FOLDER")) != std::string::npos;)
        err.replace(at, 6, folder_.Path());
    EXPECT_EQ(set.exitCode, 2) << set.err;
    EXPECT_THAT(set.err, HasSubstr(Path(fault.admin)));
    EXPECT_THAT(set.err, HasSubstr(err));
    EXPECT_TRUE(SnapshotOf(folder_.Path()) == before) << "a refused session wrote";
    // The dialog is refused alike.
    EXPECT_EQ(Session(fault.admin, {}, true).exitCode, 2);
}

INSTANTIATE_TEST_SUITE_P(Faults, AdminFaultTest, ::testing::ValuesIn(kFaults), zeltest::CaseName{});

// Under root's umask 077 a publication makes folders and a file that every user reads; the user's own new
// store keeps to the umask. A replaced file keeps its mode and owner, and a link its place.
TEST_F(AdminStoreTest, PublicationIsReadableByEveryUserWhateverTheUmask) {
    const ScopedUmask umask077(077);
    const std::string admin = "new/site/admin.db";
    const std::vector<std::string> set{"--settings",
                                       Path("own/settings.db"),
                                       "--admin",
                                       Path(admin),
                                       "--admin-mode",
                                       "settings",
                                       "set",
                                       "--force",
                                       "R",
                                       "A",
                                       "5"};
    const ProcessResult created = zeltest::RunZelhost(folder_, set);
    ASSERT_EQ(created.exitCode, 0) << created.err;
    EXPECT_EQ(ModeOf(Path("new")), 0755u);
    EXPECT_EQ(ModeOf(Path("new/site")), 0755u);
    EXPECT_EQ(ModeOf(Path(admin)), 0644u);
    EXPECT_EQ(ModeOf(Path("own/settings.db")), 0600u);
    EXPECT_EQ(Session(admin, {"settings", "get", "R", "A"}, true).out, "5\n");

    const passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    ASSERT_EQ(chown(Path(admin).c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    fs::permissions(Path(admin), fs::perms(0640));
    fs::create_symlink("site/admin.db", Path("new/link.db"));
    const ProcessResult replaced =
        Session("new/link.db", {"--admin-mode", "settings", "lock", "--force", "R", "A"}, false);
    ASSERT_EQ(replaced.exitCode, 0) << replaced.err;
    EXPECT_TRUE(fs::is_symlink(Path("new/link.db")));
    EXPECT_EQ(ModeOf(Path(admin)), 0640u);
    struct stat status {};
    ASSERT_EQ(stat(Path(admin).c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, nobody->pw_uid);
    EXPECT_EQ(status.st_gid, nobody->pw_gid);
    EXPECT_EQ(Session(admin, {"settings", "list", "R"}, false).out, "A = 5 (locked)\nK = 1\n");
}

struct Sharing {
    const char* name;
    fs::perms folder, file;
    const char* warning; // part of standard error, null for none
};

// clang-format off
const Sharing kSharings[] = {
    {"as a site installs it",      fs::perms(0755), fs::perms(0644), nullptr},
    {"a file users cannot read",   fs::perms(0755), fs::perms(0600), "users cannot read it (mode 0600), and their sessions are refused: chmod 0644 "},
    {"a file users may write",     fs::perms(0755), fs::perms(0666), "users besides its owner may write it (mode 0666)"},
    {"a folder users cannot enter", fs::perms(0700), fs::perms(0644), "users cannot enter its folder FOLDER/site (mode 0700)"},
    {"a folder users may write",   fs::perms(0777), fs::perms(0644), "users besides its owner may write its folder FOLDER/site (mode 0777) and put another file in its place"},
};
// clang-format on

void PrintTo(const Sharing& sharing, std::ostream* out) {
    *out << sharing.name;
}

class SharingTest : public AdminStoreTest, public ::testing::WithParamInterface<Sharing> {};

TEST_P(SharingTest, CheckWarnsOfModesThatKeepUsersFromReadingOrLetThemWrite) {
    const Sharing& sharing = GetParam();
    fs::permissions(Path("site/admin.db"), sharing.file);
    fs::permissions(Path("site"), sharing.folder);
    const ProcessResult check = Session("site/admin.db", {"settings", "check"}, false);
    EXPECT_EQ(check.exitCode, 0) << check.err;
    EXPECT_EQ(check.out, Path("user/settings.db") + ": ok\n" + Path("site/admin.db") + ": ok\n");
    if (!sharing.warning) {
        EXPECT_EQ(check.err, "");
        return;
    }
    std::string warning = sharing.warning;
    for (std::size_t at; (at = warning.find("FOLDER")) != std::string::npos;)
        warning.replace(at, 6, folder_.Path());
    EXPECT_THAT(check.err,
                HasSubstr("zelhost: warning: administrator store " + Path("site/admin.db") + ": " + warning));
}

INSTANTIATE_TEST_SUITE_P(Modes, SharingTest, ::testing::ValuesIn(kSharings), zeltest::CaseName{});

} // namespace
