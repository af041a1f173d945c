// The open options page in a process that defines none of the page's variables: list layout with the
// pessimistic warning, no section for representations without 3D, restart warnings shown.
#include "OpenPageHarness.h"

#include "ZELDlgLock.h"
#include "ZELDlgSpinner.h"
#include "ZELIUserSettings.h"
#include "zelbench/Diagnostics.h"
#include "zelbench/Dialog.h"
#include "zelbench/Services.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace openpage {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DefaultPageTest : public OpenPageTest {
protected:
    // A fatal assertion in SetUp keeps googletest from running the test body, so a process started
    // with one of the variables reports its environment instead of a row of misleading mismatches.
    void SetUp() override {
        const Variants& v = ProcessVariants();
        ASSERT_FALSE(v.opportunisticWarning || v.noPessimisticWarning || v.repsWithout3D ||
                     v.restartWarningOff)
            << "these tests expect none of the page's variables in the environment";
        OpenPageTest::SetUp();
    }
};

// The keys after ticking the control on a page that shows the stored defaults.
const std::map<std::string, int> kAfterTickingControl{
    {"HXNNOpenDesignSpecsMode", 1},
    {"HXNNOpenLockMode", 0},
    {"MoveWebInWinMode", 0},
    {"HXNNOpenDlgMaxNbElemBeforeWarningMode", 0},
    {"HXNNOpenMaxNbElemBeforeWarningMode", 1000},
    {"HXNNOpenRepMode", 1},
    {"HXNNOpenNavAsmMode", 1},
    {"HXNNOpenNavAsmExpMode", 0},
    {"HXNNOpenSearchMode", 1},
    {"HXNNOpenNone3DSRepInSeparateEditorMode", 1},
    {"HXNNOpenRepsWithout3D", 1},
    {kEditabilityModeKey, 1},
    {kForbidKey, 1},
    {kWarnOpportKey, 0},
    {kWarnPessKey, 0},
    {kWarningKey, 0},
};

// One click has three effects besides the writes: the forbid mode becomes selected, a single
// restart box appears and configuration 3 is applied once.
TEST_F(DefaultPageTest, TickingTheControlForbidsEditionWarnsAppliesAndWritesEveryKey) {
    ASSERT_TRUE(OpenPage());
    zelbench::Click(Widget(kControl));

    EXPECT_TRUE(IsChecked("ForbidEditionRadBtn"));
    const std::vector<zelbench::Box> boxes = zelbench::TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].name, "RestartORVELL");
    EXPECT_EQ(boxes[0].style, 0x8000200ul);
    EXPECT_EQ(boxes[0].parent, "JR4HXNNOpenSettingDlg");
    EXPECT_EQ(boxes[0].title, CatalogText("RestartORVELLNotif.Warning.Title"));
    EXPECT_EQ(boxes[0].text, CatalogText("RestartORVELLNotif.Warning.Text"));
    EXPECT_THAT(boxes[0].text, ::testing::HasSubstr("restart"));
    EXPECT_THAT(zelbench::Editability().applied, ElementsAre(3));
    EXPECT_EQ(zelbench::Editability().running, 3);

    // Equal sizes make the loop below a check in both directions: at() throws for a page key that
    // the map lacks, and the size catches a map entry that the page does not write.
    ASSERT_EQ(kAfterTickingControl.size(), kPageKeys.size());
    EXPECT_EQ(Repo().TakeWrites(), kPageKeys) << "one write of every key, in the page's order";
    for (const std::string& key : kPageKeys) {
        EXPECT_EQ(Stored(key), kAfterTickingControl.at(key)) << key;
        EXPECT_EQ(Repo().Saved(key), zelbench::SettingValue{}) << key << " persisted before OK";
    }
}

TEST_F(DefaultPageTest, OKMakesTheChangedKeysPersist) {
    ASSERT_TRUE(OpenPage());
    zelbench::Click(Widget(kControl));
    editor_->CommitEditor();

    // Reopen the stores: what the page changed must come back from the files; the keys that it wrote with
    // their defaults stay without a value of the user's.
    const std::set<std::string> changed{kEditabilityModeKey, kForbidKey, "HXNNOpenRepsWithout3D"};
    ReopenStores();
    for (const std::string& key : kPageKeys) {
        const bool kept = changed.count(key) != 0;
        EXPECT_EQ(Repo().Saved(key),
                  kept ? zelbench::SettingValue{kAfterTickingControl.at(key)} : zelbench::SettingValue{})
            << key;
        // After the reopening both views must agree: the search key, written as 1 by the click,
        // has no value in either, while the control key gives 1 in both.
        EXPECT_EQ(Stored(key), kept ? std::optional<int>(kAfterTickingControl.at(key)) : std::nullopt) << key;
    }
    ReleaseEditor();
    ASSERT_TRUE(OpenPage());
    EXPECT_TRUE(IsChecked(kControl));
    EXPECT_TRUE(IsChecked("ForbidEditionRadBtn"));
    EXPECT_TRUE(IsChecked("EditNone3DSRepChkBtn")) << "shown at its default";
}

TEST_F(DefaultPageTest, CancelReturnsTheKeysToTheLastOKButKeepsTheRunningConfiguration) {
    Store("MoveWebInWinMode", 1);
    Store("HXNNOpenLockMode", 1);
    // These two calls make the stored ones the state that a cancel goes back to. The click writes
    // 0 to MoveWebInWinMode, so reading 1 after the cancel shows that the write was undone.
    Repo().Commit();
    Repo().Save();
    ASSERT_TRUE(OpenPage());

    zelbench::Click(Widget(kControl));
    editor_->CancelEditor();
    EXPECT_EQ(Stored("MoveWebInWinMode"), 1);
    EXPECT_EQ(Stored("HXNNOpenLockMode"), 1);
    for (const std::string& key : kEditabilityKeys)
        EXPECT_EQ(Stored(key), std::nullopt) << key;
    EXPECT_EQ(Stored("HXNNOpenSearchMode"), std::nullopt);
    // Cancel undoes keys only: configuration 3, which the click applied, goes on running although
    // no editability key is stored any more.
    EXPECT_EQ(zelbench::Editability().running, 3);

    // After an OK, a cancel returns to what that OK committed.
    editor_->RefreshEditor();
    // The refresh has brought the widgets back in line with the restored keys, so this click ticks
    // the control again and does not turn it off.
    zelbench::Click(Widget(kControl));
    editor_->CommitEditor();
    zelbench::Click(Widget("WarnEditionRadBtn"));
    EXPECT_EQ(Stored(kWarningKey), 1);
    editor_->CancelEditor();
    EXPECT_EQ(Stored(kForbidKey), 1);
    EXPECT_EQ(Stored(kWarningKey), std::nullopt) << "the default that the OK left unset";
    // The OK replaced the 1 saved at the start with the 0 that the page writes, so 0 is now what a
    // cancel restores.
    EXPECT_EQ(Stored("MoveWebInWinMode"), 0);
    EXPECT_EQ(zelbench::Editability().running, 2);
    // Two ticks of the control gave 3 each and the warning mode gave 2. The second 3 was applied
    // though 3 was already running, and neither cancel added an entry.
    EXPECT_THAT(zelbench::Editability().applied, ElementsAre(3, 3, 2));
}

// The answer for a record and what the page makes of it. With result 0 the level decides: 1 and 3
// show the part, 0 and -1 hide it. With the other results of the table the part is shown even at
// level 0, and only result 1 leaves a recorded level, which is 1.
struct RecordLevelCase {
    const char* name;
    const char* recordName;
    long result;
    int level;
    bool shown;
    std::optional<int> recorded;
};

// googletest finds this overload by argument-dependent lookup and prints the case's name in its
// messages; without it a struct like this is printed as raw bytes.
void PrintTo(const RecordLevelCase& c, std::ostream* out) {
    *out << c.name;
}

class RecordLevelTest : public DefaultPageTest, public ::testing::WithParamInterface<RecordLevelCase> {};

// The widgets that each record level governs, and the keys they write.
// clang-format off
const std::map<std::string, std::vector<std::string>> kGovernedWidgets{
    {"HXNOpenWithAllRep",      {"WarningElemNbChkBtn", "WarningSpinner"}},
    {"HXNOpenWithEditability", {"subFramePrivilegeAtOpen", kControl, "EditabilityModeLock", "subFramePrivileges", "ForbidEditionLabel", "ForbidEditionRadBtn", "WarnPessEditionLabel", "WarnPessEditionRadBtn", "WarnEditionLabel", "WarnEditionRadBtn"}},
};
// No value here is 0, so a 0 written for a hidden part can be told from a value that was left
// alone.
const std::map<std::string, std::map<std::string, int>> kGovernedKeys{
    {"HXNOpenWithAllRep",      {{"HXNNOpenDlgMaxNbElemBeforeWarningMode", 1}, {"HXNNOpenMaxNbElemBeforeWarningMode", 500}}},
    {"HXNOpenWithEditability", {{kEditabilityModeKey, 1}, {kForbidKey, 1}}},
};
// clang-format on

TEST_P(RecordLevelTest, DecidesWhetherThePartExistsAndWhatItWrites) {
    const RecordLevelCase& c = GetParam();
    zelbench::SetRecordLevel(c.recordName, c.result, c.level);
    for (const auto& [key, value] : kGovernedKeys.at(c.recordName))
        Store(key, value);
    ASSERT_TRUE(OpenPage());

    for (const std::string& widget : kGovernedWidgets.at(c.recordName))
        EXPECT_EQ(Widget(widget) != nullptr, c.shown) << widget;
    EXPECT_EQ(zelbench::RecordedLevel(c.recordName), c.recorded);

    // This button belongs to neither governed part and stays usable while the control is on,
    // unlike the lock button, so it can make the page write all its keys in every case. A shown
    // part writes back what its widgets hold, such as 500; a hidden one writes 0.
    zelbench::Click(Widget("EditNone3DSRepChkBtn"));
    for (const auto& [key, value] : kGovernedKeys.at(c.recordName))
        EXPECT_EQ(Stored(key), c.shown ? value : 0) << key;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Levels, RecordLevelTest, ::testing::Values(
    RecordLevelCase{"AllRepLevelZero",        "HXNOpenWithAllRep",      0,  0,  false, std::nullopt},
    RecordLevelCase{"AllRepLevelNegative",    "HXNOpenWithAllRep",      0,  -1, false, std::nullopt},
    RecordLevelCase{"AllRepLevelOne",         "HXNOpenWithAllRep",      0,  1,  true,  std::nullopt},
    RecordLevelCase{"AllRepLevelThree",       "HXNOpenWithAllRep",      0,  3,  true,  std::nullopt},
    RecordLevelCase{"AllRepFirstAnswer",      "HXNOpenWithAllRep",      1,  0,  true,  1},
    RecordLevelCase{"AllRepFailure",          "HXNOpenWithAllRep",      -1, 0,  true,  std::nullopt},
    RecordLevelCase{"AllRepOtherAnswer",      "HXNOpenWithAllRep",      2,  0,  true,  std::nullopt},
    RecordLevelCase{"EditabilityLevelZero",   "HXNOpenWithEditability", 0,  0,  false, std::nullopt},
    RecordLevelCase{"EditabilityLevelOne",    "HXNOpenWithEditability", 0,  1,  true,  std::nullopt},
    RecordLevelCase{"EditabilityFirstAnswer", "HXNOpenWithEditability", 1,  0,  true,  1},
    RecordLevelCase{"EditabilityFailure",     "HXNOpenWithEditability", -1, 0,  true,  std::nullopt}),
    CaseName{});
// clang-format on

TEST_F(DefaultPageTest, KeysThatCannotBeReadShowTheirFallbacks) {
    // Each stored value differs from its key's fallback, which is off, off, 1000 and on in this
    // order. The assertions after opening confirm that the page took the values over, so the later
    // expectations cannot pass on widgets that never changed.
    Store("HXNNOpenLockMode", 1);
    Store("HXNNOpenDlgMaxNbElemBeforeWarningMode", 1);
    Store("HXNNOpenMaxNbElemBeforeWarningMode", 300);
    Store("HXNNOpenNone3DSRepInSeparateEditorMode", 0);
    ASSERT_TRUE(OpenPage());
    auto* spinner = dynamic_cast<ZELDlgSpinner*>(Widget("WarningSpinner"));
    ASSERT_NE(spinner, nullptr);
    ASSERT_EQ(spinner->GetCurrentValue(), 300.0f);
    ASSERT_FALSE(IsChecked("EditNone3DSRepChkBtn"));

    for (const char* key : {"HXNNOpenLockMode", "HXNNOpenDlgMaxNbElemBeforeWarningMode",
                            "HXNNOpenMaxNbElemBeforeWarningMode", "HXNNOpenNone3DSRepInSeparateEditorMode"})
        Repo().Unset(key);
    Repo().Set("HXNNOpenMaxNbElemBeforeWarningMode", std::string("many")); // not an integer: unreadable too
    editor_->RefreshEditor();

    EXPECT_FALSE(IsChecked("LockChkBtn"));
    EXPECT_FALSE(IsChecked("WarningElemNbChkBtn"));
    // The pointer obtained before the refresh is used again, so a refresh has to fill the existing
    // widgets and not build new ones.
    EXPECT_EQ(spinner->GetCurrentValue(), 1000.0f);
    EXPECT_FALSE(IsSensitive("WarningSpinner"));
    EXPECT_TRUE(IsChecked("EditNone3DSRepChkBtn"));
}

// An empty stored leaves the key unset before the page opens, and an empty spun leaves the spinner
// untouched, so that the page writes the count it has read.
struct SpinnerCase {
    const char* name;
    std::optional<int> stored;
    std::optional<double> spun;
    int written;
};

void PrintTo(const SpinnerCase& c, std::ostream* out) {
    *out << c.name;
}

class SpinnerWriteTest : public DefaultPageTest, public ::testing::WithParamInterface<SpinnerCase> {};

TEST_P(SpinnerWriteTest, StoresTheCountTruncatedTowardZero) {
    const SpinnerCase& c = GetParam();
    Store("HXNNOpenDlgMaxNbElemBeforeWarningMode", 1);
    if (c.stored) Store("HXNNOpenMaxNbElemBeforeWarningMode", *c.stored);
    ASSERT_TRUE(OpenPage());
    // Without a spin, a click on another button triggers the write. A stored 250 passes through
    // the spinner's float exactly, but 2147483647 becomes 2147483648.0, which a 32-bit int cannot
    // hold, so the write has to limit it to 2147483647.
    if (c.spun)
        zelbench::Spin(Widget("WarningSpinner"), *c.spun);
    else
        zelbench::Click(Widget("LockChkBtn"));
    // Truncation differs from rounding at 9999.9, which gives 9999 and not 10000, and at 150.7,
    // which gives 150.
    EXPECT_EQ(Stored("HXNNOpenMaxNbElemBeforeWarningMode"), c.written);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Counts, SpinnerWriteTest, ::testing::Values(
    SpinnerCase{"SpunWithAFraction",  std::nullopt,    150.7,        150},
    SpinnerCase{"SpunNearTheMaximum", std::nullopt,    9999.9,       9999},
    SpinnerCase{"SpunBelowOne",       std::nullopt,    0.4,          0},
    SpinnerCase{"StoredCount",        250,             std::nullopt, 250},
    // Counts past the float's integers come back as the nearest bound, not wrapped around.
    SpinnerCase{"StoredMaximum",      2147483647,      std::nullopt, 2147483647},
    SpinnerCase{"StoredMinimum",      -2147483647 - 1, std::nullopt, -2147483647 - 1}),
    CaseName{});
// clang-format on

TEST_F(DefaultPageTest, EveryWriteStoresTheFixedKeysWhateverTheyHeld) {
    // Each key starts with the reverse of what the page writes, so a key that the write skipped
    // would be noticed.
    const std::map<std::string, std::pair<int, int>> fixed{
        // key: {stored before, written by the page}
        {"HXNNOpenDesignSpecsMode", {0, 1}}, {"MoveWebInWinMode", {1, 0}},
        {"HXNNOpenRepMode", {0, 1}},         {"HXNNOpenNavAsmMode", {0, 1}},
        {"HXNNOpenNavAsmExpMode", {1, 0}},   {"HXNNOpenSearchMode", {0, 1}},
        {"HXNNOpenRepsWithout3D", {0, 1}},
    };
    for (const auto& [key, values] : fixed)
        Store(key, values.first);
    ASSERT_TRUE(OpenPage());
    // This layout has no check button for representations without 3D, yet the write below still
    // turns their key from 0 to 1.
    EXPECT_EQ(Widget("RepsWithout3DChkBtn"), nullptr);
    for (const auto& [key, values] : fixed)
        EXPECT_EQ(Stored(key), values.first) << key << " written by a refresh";

    zelbench::Click(Widget("LockChkBtn"));
    for (const auto& [key, values] : fixed)
        EXPECT_EQ(Stored(key), values.second) << key;
    EXPECT_EQ(Stored("HXNNOpenLockMode"), 1);
}

TEST_F(DefaultPageTest, AStoredControlOtherThanZeroOrOneLeavesTheControlAsItWas) {
    Store(kEditabilityModeKey, 1);
    Store(kForbidKey, 1);
    ASSERT_TRUE(OpenPage());
    ASSERT_TRUE(IsChecked(kControl));
    ASSERT_FALSE(IsSensitive("LockChkBtn"));

    // 2 means neither on nor off, so the refresh keeps the state taken from the earlier 1: the
    // control stays ticked and the lock button insensitive. Opening the page with 1 first is what
    // gives it a state to keep.
    Store(kEditabilityModeKey, 2);
    editor_->RefreshEditor();
    EXPECT_TRUE(IsChecked(kControl));
    EXPECT_FALSE(IsSensitive("LockChkBtn"));
    EXPECT_TRUE(IsSensitive("subFramePrivileges"));

    // The page still considers the control on: turning it off unchecks the mode.
    zelbench::Click(Widget(kControl));
    EXPECT_FALSE(IsChecked("ForbidEditionRadBtn"));
    EXPECT_EQ(Stored(kEditabilityModeKey), 0);
}

TEST_F(DefaultPageTest, AnAdministratorLockMakesTheControlAndTheModesInsensitive) {
    // The administrator's value ticks the control, as the user has stored none, and the lock makes
    // it insensitive. Both have to be in place before the page opens.
    Repo().SetAdminValue(kEditabilityModeKey, 1);
    Repo().Lock(kEditabilityModeKey);
    ASSERT_TRUE(OpenPage());

    auto* lock = dynamic_cast<ZELDlgLock*>(Widget("EditabilityModeLock"));
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->IsLocked(), 1);
    EXPECT_TRUE(IsChecked(kControl));
    EXPECT_FALSE(IsSensitive(kControl));
    EXPECT_FALSE(IsSensitive("subFramePrivileges"));
    EXPECT_THROW(zelbench::Click(Widget(kControl)), zelbench::ActionError);
    EXPECT_THROW(zelbench::Click(Widget("WarnEditionRadBtn")), zelbench::ActionError);
    EXPECT_THAT(zelbench::Editability().applied, IsEmpty());
}

TEST_F(DefaultPageTest, WithoutALockTheControlAndTheModesFollowTheStoredControl) {
    Store(kEditabilityModeKey, 1);
    ASSERT_TRUE(OpenPage());
    EXPECT_TRUE(IsSensitive(kControl));
    EXPECT_TRUE(IsSensitive("subFramePrivileges"));
    // The control itself disables the lock button while it is on; no administrator lock is needed
    // for that.
    EXPECT_FALSE(IsSensitive("LockChkBtn"));
}

// The lock character limits which lock changes the manager takes over. With V or v it follows a
// locking, but with V not an unlocking. With O, o, R or r it follows an unlocking, but with O or R
// not a locking. The mode keys follow the control key in every case.
struct LockCase {
    const char* name;
    bool startLocked; // the control key and the mode keys locked before the click
    char lockChar;
    bool managerLockedBefore;
    bool managerLockedAfter;
};

void PrintTo(const LockCase& c, std::ostream* out) {
    *out << c.name;
}

class LockMirrorTest : public DefaultPageTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockMirrorTest, TheModeKeysAndTheManagerFollowTheControlKeysLock) {
    const LockCase& c = GetParam();
    // A click on the lock throws outside administrator mode.
    zelbench::SetAdminMode(true);
    // The click reverses the control key's lock, so all five keys start in the same state and must
    // end together in the other one.
    if (c.startLocked)
        for (const std::string& key : kEditabilityKeys)
            Repo().Lock(key);
    auto& manager = zelbench::Editability();
    manager.lockChar = c.lockChar;
    manager.locked = c.managerLockedBefore;
    ASSERT_TRUE(OpenPage());

    zelbench::Click(Widget("EditabilityModeLock"));
    EXPECT_EQ(Repo().Locked(kEditabilityModeKey), !c.startLocked);
    for (const std::string& key : kModeKeys)
        EXPECT_EQ(Repo().Locked(key), !c.startLocked) << key;
    EXPECT_EQ(manager.locked, c.managerLockedAfter);
    // Only locks change: no value is written and no configuration applied.
    for (const std::string& key : kPageKeys)
        EXPECT_EQ(Stored(key), std::nullopt) << key;
    EXPECT_THAT(manager.applied, IsEmpty());
    // A locked control is insensitive for an administrator too; it is usable at the end only in
    // the cases that started locked.
    EXPECT_EQ(IsSensitive(kControl), c.startLocked);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Locks, LockMirrorTest, ::testing::Values(
    LockCase{"LockingWithV",        false, 'V', false, true},
    LockCase{"LockingWithLowerV",   false, 'v', false, true},
    LockCase{"LockingWithO",        false, 'O', false, false},
    LockCase{"LockingWithR",        false, 'R', false, false},
    LockCase{"UnlockingWithO",      true,  'O', true,  false},
    LockCase{"UnlockingWithLowerO", true,  'o', true,  false},
    LockCase{"UnlockingWithR",      true,  'R', true,  false},
    LockCase{"UnlockingWithLowerR", true,  'r', true,  false},
    LockCase{"UnlockingWithV",      true,  'V', true,  true}),
    CaseName{});
// clang-format on

TEST_F(DefaultPageTest, OnlyAnAdministratorChangesTheLock) {
    ASSERT_TRUE(OpenPage());
    EXPECT_THROW(zelbench::Click(Widget("EditabilityModeLock")), zelbench::ActionError);
    for (const std::string& key : kEditabilityKeys)
        EXPECT_FALSE(Repo().Locked(key)) << key;
    EXPECT_FALSE(zelbench::Editability().locked);
}

TEST_F(DefaultPageTest, WithoutAManagerThePageHasNoEditabilityAndWritesTheModesOff) {
    zelbench::Editability().available = false;
    Store(kEditabilityModeKey, 1);
    Store(kForbidKey, 1);
    ASSERT_TRUE(OpenPage());
    for (const char* widget :
         {"subFramePrivilegeAtOpen", kControl, "EditabilityModeLock", "subFramePrivileges",
          "ForbidEditionRadBtn", "WarnPessEditionRadBtn", "WarnEditionRadBtn"})
        EXPECT_EQ(Widget(widget), nullptr) << widget;

    // Any write of the page is enough to lose the stored editability: without its widgets the page
    // does not keep the two stored ones but sets all five keys to 0.
    zelbench::Click(Widget("EditNone3DSRepChkBtn"));
    for (const std::string& key : kEditabilityKeys)
        EXPECT_EQ(Stored(key), 0) << key;
    EXPECT_THAT(zelbench::Editability().applied, IsEmpty());
}

// A manager that cannot tell the stored configuration, or that is gone, gives no meaningful one; the page
// takes editability as not controlled then.
struct FailingReadCase {
    const char* name;
    bool readFails;
    bool managerGone;
    // Turning the control off asks for configuration 1. The stored forbid mode is 3, so a
    // successful read sees a change, shows one box and applies 1. A failed read or a missing
    // manager already counts as 1, so there is no change, no box and nothing applied.
    size_t boxes;
    std::vector<int> applied;
};

void PrintTo(const FailingReadCase& c, std::ostream* out) {
    *out << c.name;
}

class FailingReadTest : public DefaultPageTest, public ::testing::WithParamInterface<FailingReadCase> {};

TEST_P(FailingReadTest, TurningTheControlOffCountsTheStoredConfigurationAsOne) {
    const FailingReadCase& c = GetParam();
    Store(kEditabilityModeKey, 1);
    Store(kForbidKey, 1);
    ASSERT_TRUE(OpenPage());
    // The failures begin only after the page is open, because a page opened without a manager has
    // no control to click.
    zelbench::Editability().fromSettingsFails = c.readFails;
    zelbench::Editability().available = !c.managerGone;

    zelbench::Click(Widget(kControl));
    EXPECT_EQ(zelbench::Boxes().size(), c.boxes);
    EXPECT_EQ(zelbench::Editability().applied, c.applied);
    EXPECT_EQ(Stored(kEditabilityModeKey), 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Reads, FailingReadTest, ::testing::Values(
    FailingReadCase{"ReadSucceeds", false, false, 1, {1}},
    FailingReadCase{"ReadFails",    true,  false, 0, {}},
    FailingReadCase{"ManagerGone",  false, true,  0, {}}),
    CaseName{});
// clang-format on

TEST_F(DefaultPageTest, AFailingReadStillAppliesTheSelectedMode) {
    zelbench::Editability().fromSettingsFails = true;
    ASSERT_TRUE(OpenPage());
    zelbench::Click(Widget(kControl));
    // The failed read counts as 1 and the forbid mode is 3, so the two differ and 3 is applied.
    EXPECT_THAT(zelbench::Editability().applied, ElementsAre(3));
    EXPECT_EQ(Stored(kForbidKey), 1);
}

TEST_F(DefaultPageTest, WithoutTheRepositoryTheModesChangeAndWarnButNothingIsWrittenOrApplied) {
    zelbench::RemoveRepository(kRepository);
    ASSERT_TRUE(OpenPage());
    EXPECT_EQ(Widget("EditabilityModeLock"), nullptr);

    zelbench::Click(Widget(kControl));
    EXPECT_TRUE(IsChecked("ForbidEditionRadBtn"));
    EXPECT_FALSE(IsSensitive("LockChkBtn"));
    // The box needs only a change of mode in the widgets, while applying the configuration also
    // needs the repository.
    EXPECT_EQ(zelbench::Boxes().size(), 1u);
    EXPECT_THAT(zelbench::Editability().applied, IsEmpty());

    // The repository is put back so that its keys can be read; none has a value, so the click left
    // nothing behind.
    zelbench::AddRepository(kRepository);
    for (const std::string& key : kPageKeys)
        EXPECT_EQ(Stored(key), std::nullopt) << key;
}

TEST_F(DefaultPageTest, TheSpinnerFollowsTheWarningCheckButton) {
    // The user's own 0 wins over the administrator's 1 until the reset below drops it.
    Store("HXNNOpenDlgMaxNbElemBeforeWarningMode", 0);
    Repo().SetAdminValue("HXNNOpenDlgMaxNbElemBeforeWarningMode", 1);
    ASSERT_TRUE(OpenPage());
    EXPECT_FALSE(IsSensitive("WarningSpinner"));

    zelbench::Click(Widget("WarningElemNbChkBtn"));
    EXPECT_TRUE(IsSensitive("WarningSpinner"));
    EXPECT_EQ(Stored("HXNNOpenDlgMaxNbElemBeforeWarningMode"), 1);
    zelbench::Click(Widget("WarningElemNbChkBtn"));
    EXPECT_FALSE(IsSensitive("WarningSpinner"));
    EXPECT_EQ(Stored("HXNNOpenDlgMaxNbElemBeforeWarningMode"), 0);

    // The spinner has to follow the check button on this path as well, where the new state comes
    // from a reset and a refresh and not from a click.
    editor_->ResetEditorToAdminValues();
    editor_->RefreshEditor();
    EXPECT_TRUE(IsChecked("WarningElemNbChkBtn"));
    EXPECT_TRUE(IsSensitive("WarningSpinner"));
}

TEST_F(DefaultPageTest, RefreshingWritesNothingAndShowsNoBox) {
    Store(kEditabilityModeKey, 1);
    Store(kWarningKey, 1);
    ASSERT_TRUE(OpenPage());
    editor_->RefreshEditor();
    EXPECT_TRUE(IsChecked("WarnEditionRadBtn"));
    EXPECT_THAT(Repo().TakeWrites(), IsEmpty());
    EXPECT_THAT(zelbench::Boxes(), IsEmpty());
    EXPECT_THAT(zelbench::Editability().applied, IsEmpty());
    // Only the two keys stored above exist, so the refresh left no defaults behind for the others.
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Repo().Keys(), (std::vector<std::string>{kEditabilityModeKey, kWarningKey}));
}

TEST_F(DefaultPageTest, EveryWidgetThatShowsATitleHasOneFromThePagesResourceFile) {
    ASSERT_TRUE(OpenPage());
    EXPECT_EQ(page_->GetResourceFilename(0), ZELString("ZELHXNMainOpenOptionsDlg"));
    // A negative index is taken like 0, and an index past the page's single file gives an empty
    // name.
    EXPECT_EQ(page_->GetResourceFilename(-3), ZELString("ZELHXNMainOpenOptionsDlg"));
    EXPECT_EQ(page_->GetResourceFilename(1), ZELString());

    // The vector serves as a stack: each widget taken off adds its children, so the whole tree
    // below the page is visited, in an order that does not matter here.
    std::vector<ZELDialog*> pending{page_};
    int titled = 0;
    while (!pending.empty()) {
        ZELDialog* widget = pending.back();
        pending.pop_back();
        for (int i = 0; i < widget->GetChildCount(); ++i)
            pending.push_back(widget->GetChild(i));
        const std::string kind = zelbench::KindOf(widget);
        // The children are already on the stack at this point, so skipping a widget of another
        // kind does not cut off the branch below it.
        if (kind != "CheckButton" && kind != "RadioButton" && kind != "ToolsOptionsFrame" &&
            kind != "Spinner")
            continue;
        ++titled;
        EXPECT_FALSE(widget->GetTitle().IsEmpty()) << widget->GetName().Str();
    }
    // The count keeps the loop from passing on a page that lost its widgets. It has to be adapted
    // when the layout gains or loses a widget of these four kinds.
    EXPECT_EQ(titled, 10);
    for (const zelbench::Diagnostic& diagnostic : zelbench::Diagnostics())
        EXPECT_THAT(diagnostic.file, ::testing::Not(::testing::HasSubstr("ZELHXNMainOpenOptionsDlg")))
            << diagnostic.line << ": " << diagnostic.message;
}

} // namespace
} // namespace openpage
