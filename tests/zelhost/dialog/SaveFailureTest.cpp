// The pipe dialog's OK on a store that refuses to save: on a read-only and on a full file system (a small
// tmpfs of the test's own, where this process may mount one) and past the process's file size limit. OK
// names each page that it did not save and why, claims no save that the store does not hold, and the pipe
// exits 1; leaving then says that those changes are lost.
#include "CaseName.h"
#include "TestFiles.h"
#include "TestProcess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using zeltest::ProcessResult;

// A small tmpfs mounted on a folder while the object lives, when this process may mount one (it is root and
// mount works).
class SmallFileSystem {
public:
    explicit SmallFileSystem(std::string folder) : folder_(std::move(folder)) {
        fs::create_directories(folder_);
        mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0755") == 0;
        if (!mounted_) why_ = std::strerror(errno);
    }
    ~SmallFileSystem() {
        if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return mounted_; }
    // Why it is not mounted.
    const std::string& Why() const { return why_; }
    bool MakeReadOnly() const {
        return mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // A file that takes every free block.
    void Fill() const {
        std::ofstream filler(Filler(), std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
    }
    // Writable and with its free blocks again, as before MakeReadOnly or Fill.
    bool Release() const {
        if (mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT, nullptr) != 0) return false;
        fs::remove(Filler());
        return true;
    }

private:
    std::string Filler() const { return folder_ + "/filler"; }

    std::string folder_;
    bool mounted_ = false;
    std::string why_;
};

// This process's file size limit, lowered while the object lives; a process started meanwhile inherits it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit lowered = before_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
};

enum class Refusal { ReadOnly, Full, SizeLimit };

struct Case;
void PrintTo(const Case& c, std::ostream* out);

struct Case {
    const char* name;
    Refusal refusal;
    std::string commands;
    const char* page; // the page that OK does not save, as its tab is titled
    const char* repository;
    const char* key;
    std::string value;  // what OK would have saved there
    const char* reason; // the store's, after "saving failed: "; FOLDER stands for the store's folder
    int exitCode;       // 3 where the file system refused the change, 1 where it failed
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

const std::string kLongText(100000, 'x');

const Case kCases[] = {
    {"read-only file system", Refusal::ReadOnly,
     "tab ZELHXNMainEditor\nclick ControlPrivilegeAtOpenChkBtn\n\nok\nquit\n", "Open (ZELHXNMainEditor)",
     "JR4HXNNOpen", "HXNNOpenEditabilityMode", "1", "the file system of its folder FOLDER is read-only", 3},
    {"full file system", Refusal::Full,
     "tab ZELHXNMainEditor\nclick ControlPrivilegeAtOpenChkBtn\n\nok\nquit\n", "Open (ZELHXNMainEditor)",
     "JR4HXNNOpen", "HXNNOpenEditabilityMode", "1", "database or disk is full", 1},
    // The text's pages grow the write-ahead log past the limit.
    {"file size limit", Refusal::SizeLimit,
     "tab ZELHXNIdentificationEditor\ntype fldShowAtts " + kLongText + "\nok\nquit\n",
     "Identification (ZELHXNIdentificationEditor)", "HXNIdentificationSettingDlg", "HXNShowAttributesString",
     kLongText, "disk I/O error (the file size limit of this process is reached: File too large)", 1},
};

class SaveFailureTest : public ::testing::TestWithParam<Case> {
protected:
    std::string Folder() const { return folder_.File("store"); }
    std::string Store() const { return Folder() + "/settings.db"; }

    ProcessResult Zelhost(const std::vector<std::string>& args,
                          const std::string& input = "/dev/null") const {
        std::vector<std::string> all{"--settings", Store(), "--admin", folder_.File("admin.db")};
        all.insert(all.end(), args.begin(), args.end());
        return zeltest::RunZelhost(folder_, all, {}, input);
    }

    zeltest::TempFolder folder_;
};

TEST_P(SaveFailureTest, OkNamesThePagesNotSavedAndFails) {
    const Case& c = GetParam();
    SmallFileSystem small(Folder());
    if (c.refusal != Refusal::SizeLimit && !small.Mounted())
        GTEST_SKIP() << "this process may not mount a file system: " << small.Why();
    ASSERT_EQ(Zelhost({"settings", "set", "--force", "R", "K", "1"}).exitCode, 0);
    const std::string commands = folder_.File("commands.txt");
    zeltest::WriteFile(commands, c.commands);

    ProcessResult run;
    if (c.refusal == Refusal::SizeLimit) {
        const FileSizeLimit limit(64 * 1024);
        run = Zelhost({}, commands);
    } else {
        if (c.refusal == Refusal::ReadOnly)
            ASSERT_TRUE(small.MakeReadOnly()) << std::strerror(errno);
        else
            small.Fill();
        run = Zelhost({}, commands);
        ASSERT_TRUE(small.Release()) << std::strerror(errno);
    }

    std::string reason = c.reason;
    if (const std::size_t at = reason.find("FOLDER"); at != std::string::npos)
        reason.replace(at, 6, Folder());
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_THAT(run.err, HasSubstr("ok could not save "));
    EXPECT_THAT(run.err, HasSubstr(std::string(c.page) + ": settings store " + Store() +
                                   ": saving failed: " + reason));
    EXPECT_THAT(run.out, Not(HasSubstr("committed")));
    EXPECT_THAT(run.err, HasSubstr("the changes that ok could not save are lost: "));
    EXPECT_THAT(run.err.substr(run.err.find("could not save are lost")), HasSubstr(c.page));
    // The store holds nothing of what OK did not save, and is sound.
    EXPECT_NE(Zelhost({"settings", "get", c.repository, c.key}).out, c.value + "\n");
    const ProcessResult check = Zelhost({"settings", "check"});
    EXPECT_EQ(check.exitCode, 0) << check.err;
}

INSTANTIATE_TEST_SUITE_P(Stores, SaveFailureTest, ::testing::ValuesIn(kCases), zeltest::CaseName{});

} // namespace
