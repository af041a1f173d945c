// Two sessions on one user store, with an administrator store beside it: this process shows the open page,
// another process (zelhost) changes the store meanwhile, and this person changes one widget and presses OK.
// The page writes every key at each change; OK saves only what this person changed.
#include "OpenPageHarness.h"

#include "TestProcess.h"
#include "ZELIUserSettings.h"
#include "zelbench/Dialog.h"

namespace openpage {
namespace {

using zelbench::SettingValue;

// Shown at their administrator values, never changed here.
constexpr const char* kAdministered = "HXNNOpenNone3DSRepInSeparateEditorMode";
constexpr const char* kAdministeredCount = "HXNNOpenMaxNbElemBeforeWarningMode";
// Changed by the other session while the page is shown.
constexpr const char* kTheirs = "HXNNOpenLockMode";

class WriteBackTest : public OpenPageTest {
protected:
    // zelhost on this test's stores, as a session of its own; nothing but success is expected of it.
    std::string Zelhost(std::vector<std::string> args) {
        args.insert(args.begin(),
                    {"--settings", folder_.File("settings.db"), "--admin", folder_.File("admin.db")});
        const zeltest::ProcessResult result = zeltest::RunZelhost(folder_, args);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return result.out;
    }
    void Administrate(const std::string& key, const std::string& value) {
        Zelhost({"--admin-mode", "settings", "set", kRepository, key, value});
    }
};

TEST_F(WriteBackTest, OKSavesOnlyWhatThisPersonChanged) {
    Administrate(kAdministered, "0");
    Administrate(kAdministeredCount, "500");
    ReopenStores();
    ASSERT_TRUE(OpenPage());
    ASSERT_FALSE(IsChecked("EditNone3DSRepChkBtn")) << "the page shows the administrator value";

    Zelhost({"settings", "set", kRepository, kTheirs, "1"});
    zelbench::Click(Widget(kControl));
    ASSERT_EQ(Repo().TakeWrites(), kPageKeys) << "the page wrote every key";
    editor_->CommitEditor();

    EXPECT_EQ(Repo().Saved(kTheirs), SettingValue{1}) << "the other session's change survives OK";
    EXPECT_EQ(Stored(kTheirs), 1) << "and this session shows it";
    EXPECT_EQ(Repo().Saved(kEditabilityModeKey), SettingValue{1}) << "what this person changed is saved";
    EXPECT_EQ(Repo().Saved(kForbidKey), SettingValue{1});
    for (const char* key : {kAdministered, kAdministeredCount, "HXNNOpenSearchMode", "MoveWebInWinMode"})
        EXPECT_EQ(Repo().Saved(key), SettingValue{}) << key << ": shown as inherited, stays unset";

    // A later administrator value reaches the user, in a session of its own.
    Administrate(kAdministered, "1");
    Administrate(kAdministeredCount, "2000");
    EXPECT_EQ(Zelhost({"settings", "get", kRepository, kAdministered}), "1\n");
    EXPECT_EQ(Zelhost({"settings", "get", kRepository, kAdministeredCount}), "2000\n");
    ReopenStores();
    ReleaseEditor();
    ASSERT_TRUE(OpenPage());
    EXPECT_TRUE(IsChecked("EditNone3DSRepChkBtn"));
    EXPECT_TRUE(IsChecked("LockChkBtn"));
    EXPECT_TRUE(IsChecked(kControl));
}

} // namespace
} // namespace openpage
