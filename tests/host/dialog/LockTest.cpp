// The padlock widget in a user session and in an administrator session.
#include "HostTest.h"
#include "RecordingPage.h"
#include "TestFiles.h"

#include "ZELDlgCheckButton.h"
#include "ZELDlgLock.h"
#include "ZELSysSettingRepository.h"
#include "zelbench/Settings.h"

#include <gtest/gtest.h>

namespace {

// Ties the lock of a repository setting to the widget it guards and follows it from the stored
// lock state to the button's sensitivity and the refusal of a click. SetUp opens the stores before
// it makes the page, and BuildLock then puts a check button and its lock on that page. Tests that
// need a locked key or an administrator from the start arrange it before they call BuildLock.
// After a change they compare the repository, the lock, the button and the page's events, which
// have to agree.
constexpr const char* kRepository = "DlgLockTest";
constexpr const char* kKey = "HXNNOpenEditabilityMode";

class LockTest : public zeltest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // Both store files lie in a folder owned by the fixture, and gtest builds a new fixture
        // for each test, so a lock set by one test does not reach the next. The session starts as
        // a user's; administrator tests switch it afterwards.
        zelbench::OpenStores(folder.File("user.db"), folder.File("admin.db"), false);
        page = new RecordingPage(zelbench::NewOptionsFrame(), "Page");
    }

    // A lock for the key, as a page builds one, with a check button as its associated widget.
    ZELDlgLock* BuildLock() {
        ZELSettingInfo info;
        ZELSysSettingRepository* repository = ZELSysSettingRepository::GetRepository(kRepository, 0);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and do
        // not compile in a function that returns one.
        EXPECT_NE(repository, nullptr);
        EXPECT_GE(repository->GetInfo(kKey, &info, 0), 0);
        check = new ZELDlgCheckButton(page, "ControlPrivilegeAtOpenChkBtn", 0);
        auto* lock = new ZELDlgLock(page, "EditabilityModeLock", info, 0);
        // From here on the lock drives the button: with a locked key the button is already
        // insensitive when BuildLock returns.
        lock->AddAssociatedDialog(check);
        page->Listen(lock, lock->GetChkBtnModifyNotification());
        return lock;
    }

    unsigned long Imposed(const ZELDlgLock* lock) const {
        // Starting from insensitive proves that the call writes its result: an unlocked setting
        // has to turn it into ZELDlgSensitive.
        unsigned long sensitivity = ZELDlgInsensitive; // the starting value pages pass
        EXPECT_EQ(lock->GetAssociatedDialogSensitivity(sensitivity), S_OK);
        return sensitivity;
    }

    zeltest::TempFolder folder;
    RecordingPage* page = nullptr;
    ZELDlgCheckButton* check = nullptr;
};

TEST_F(LockTest, UnlockedSettingImposesNothing) {
    ZELDlgLock* lock = BuildLock();
    EXPECT_EQ(lock->IsLocked(), 0);
    EXPECT_EQ(Imposed(lock), ZELDlgSensitive);
    EXPECT_EQ(check->GetSensitivity(), ZELDlgSensitive);
}

TEST_F(LockTest, LockedSettingMakesItsWidgetInsensitive) {
    zelbench::Repository(kRepository).Lock(kKey);
    ZELDlgLock* lock = BuildLock();
    EXPECT_EQ(lock->IsLocked(), 1);
    EXPECT_EQ(Imposed(lock), ZELDlgInsensitive);
    EXPECT_EQ(check->GetSensitivity(), ZELDlgInsensitive);
    EXPECT_NE(zelbench::Render(page).find("Lock EditabilityModeLock locked"), std::string::npos);
}

// A person's action on the widget of a locked setting is refused naming the key; an unlocked setting's
// widget made insensitive for another reason is refused without it.
TEST_F(LockTest, ActionOnTheWidgetOfALockedSettingNamesTheKey) {
    zelbench::Repository(kRepository).Lock(kKey);
    const ZELDlgLock* lock = BuildLock();
    EXPECT_EQ(zelbench::LockOf(check), lock);
    // The lock is found through the associated button; the page is associated with none.
    EXPECT_EQ(zelbench::LockOf(page), nullptr);
    try {
        zelbench::Click(check);
        ADD_FAILURE() << "the click was not refused";
    } catch (const zelbench::ActionError& error) {
        EXPECT_STREQ(error.what(),
                     "click on CheckButton \"ControlPrivilegeAtOpenChkBtn\": it is insensitive: an "
                     "administrator locked the key \"HXNNOpenEditabilityMode\" of \"DlgLockTest\"");
    }
    zelbench::Repository(kRepository).Unlock(kKey);
    // With the key unlocked, the button is made insensitive by hand, so the second refusal has no
    // lock to name.
    check->SetSensitivity(ZELDlgInsensitive);
    try {
        zelbench::Click(check);
        ADD_FAILURE() << "the click was not refused";
    } catch (const zelbench::ActionError& error) {
        EXPECT_STREQ(error.what(),
                     "click on CheckButton \"ControlPrivilegeAtOpenChkBtn\": it is insensitive");
    }
}

TEST_F(LockTest, UserCannotToggleTheLock) {
    ZELDlgLock* lock = BuildLock();
    EXPECT_THROW(zelbench::Click(lock), zelbench::ActionError);
    // The refused click must leave no trace: not in the store, the lock, the button or the
    // recorded events.
    EXPECT_FALSE(zelbench::Repository(kRepository).Locked(kKey));
    EXPECT_EQ(lock->IsLocked(), 0);
    EXPECT_EQ(check->GetSensitivity(), ZELDlgSensitive);
    EXPECT_TRUE(page->events.empty());
}

TEST_F(LockTest, AdministratorTogglesTheLockAndTheWidgetFollows) {
    zelbench::SetAdminMode(true);
    ZELDlgLock* lock = BuildLock();

    zelbench::Click(lock);
    EXPECT_TRUE(zelbench::Repository(kRepository).Locked(kKey));
    EXPECT_EQ(lock->IsLocked(), 1);
    EXPECT_EQ(check->GetSensitivity(), ZELDlgInsensitive);
    EXPECT_EQ(Imposed(lock), ZELDlgInsensitive);
    // One click gives one notification; the second click below brings the count to 2.
    EXPECT_EQ(page->events, std::vector<std::string>{"EditabilityModeLock:LockModify"});

    zelbench::Click(lock);
    EXPECT_FALSE(zelbench::Repository(kRepository).Locked(kKey));
    EXPECT_EQ(check->GetSensitivity(), ZELDlgSensitive);
    EXPECT_EQ(Imposed(lock), ZELDlgSensitive);
    EXPECT_EQ(page->events.size(), 2u);
}

TEST_F(LockTest, LockOutlivesADestroyedAssociatedWidget) {
    zelbench::SetAdminMode(true);
    ZELDlgLock* lock = BuildLock();
    delete check;
    // The lock was associated with the button just deleted, so this toggle must work without
    // reaching for it.
    zelbench::Click(lock);
    EXPECT_EQ(lock->IsLocked(), 1);
    EXPECT_EQ(page->events.size(), 1u);
}

TEST_F(LockTest, LockFollowsTheRepositoryNotTheInformationItWasGiven) {
    ZELDlgLock* lock = BuildLock();
    // The setting information was read while the key was unlocked. Locking the key afterwards
    // still shows in both answers, so neither may rest on that earlier copy.
    zelbench::Repository(kRepository).Lock(kKey);
    EXPECT_EQ(lock->IsLocked(), 1);
    EXPECT_EQ(Imposed(lock), ZELDlgInsensitive);
}

} // namespace
