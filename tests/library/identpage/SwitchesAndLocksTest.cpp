// What the host's switches and the administrator's locks make of the identification page.
#include "IdentPageHarness.h"

#include "TestProcess.h"
#include "ZELDlgLock.h"
#include "zelbench/Dialog.h"
#include "zelbench/Features.h"
#include "zelbench/Session.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

namespace identpage {
namespace {

using zelbench::SettingValue;

// One switch on (or none): which widgets exist, which are sensitive after Build and after the person
// chose an environment, what a change stores for implicit creation and which environment OK applies.
struct SwitchCase {
    const char* name;
    // Runs before the page opens; it does nothing for the cases without a bench switch.
    std::function<void()> turnOn;
    // Kept apart from turnOn because the variable is held by a ScopedEnv in the test body, which
    // has to outlive the call to turnOn.
    bool addButtonVariable; // "PLMID_ShowAddAttBtn" defined
    std::vector<std::string> present;
    std::vector<std::string> absent;
    // The four sensitivity values count only where the widget exists. NewTyping removes both rows,
    // so its values are not checked.
    bool siteSensitive;
    bool environmentSensitive;
    bool siteSensitiveAfterChoice;
    bool environmentSensitiveAfterChoice;
    // 1 stands for implicit creation, 0 for explicit.
    int implicitCreationWritten;
    // Without the combo nothing can be chosen; NewTyping then expects "HXN".
    const char* appliedEnvironment; // after choosing line 1 where the combo exists
};

void PrintTo(const SwitchCase& c, std::ostream* out) {
    *out << c.name;
}

const std::vector<std::string> kEnvironmentRow{"EnvListLbl", "EnvListCmb", "lblEnvLock"};
const std::vector<std::string> kSiteRow{"SiteLabel", "SiteField", "lblIdentLock"};

// The first list is taken by value, so the shared row is copied and not extended.
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// This table copies the two rows above, which must be defined before it, since objects at
// namespace scope are initialised in the order of their definitions within a file. TeamBehavior
// makes the site insensitive from the start, while ImposedContext leaves the combo usable until
// the first choice and fixes it afterwards.
const std::vector<SwitchCase> kSwitchCases{
    {"NoSwitch",
     [] {},
     false,
     Joined(kEnvironmentRow, kSiteRow),
     {"addAttBtn"},
     true,
     true,
     true,
     true,
     1,
     "HXNDesign"},
    {"NewTyping",
     [] { zelbench::Features().newTyping = true; },
     false,
     {"CreationButton"},
     Joined(kEnvironmentRow, kSiteRow),
     true,
     true,
     true,
     true,
     1,
     "HXN"},
    {"NewPLMNewUI",
     [] { zelbench::Features().newPLMNewUI = true; },
     false,
     Joined(kEnvironmentRow, kSiteRow),
     {"CreationButton", "lblINewLock"},
     true,
     true,
     true,
     true,
     0,
     "HXNDesign"},
    {"TeamBehavior",
     [] { zelbench::Session().teamBehavior = true; },
     false,
     kSiteRow,
     {},
     false,
     true,
     false,
     true,
     1,
     "HXNDesign"},
    {"ImposedContext",
     [] { zelbench::Session().imposedContext = true; },
     false,
     kEnvironmentRow,
     {},
     true,
     true,
     true,
     false,
     1,
     "HXNDesign"},
    {"AddAttributeButton", [] {}, true, {"addAttBtn"}, {}, true, true, true, true, 1, "HXNDesign"},
};

class SwitchTest : public IdentPageTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchTest, ShapesThePageAndWhatItHandsOver) {
    const SwitchCase& c = GetParam();
    // An empty text still defines the variable, whereas null leaves it undefined. Both this and
    // turnOn have to come before OpenPage.
    const zeltest::ScopedEnv variable("PLMID_ShowAddAttBtn", c.addButtonVariable ? "" : nullptr);
    c.turnOn();
    ASSERT_TRUE(OpenPage());

    for (const std::string& name : c.present)
        EXPECT_NE(Widget(name), nullptr) << name;
    for (const std::string& name : c.absent)
        EXPECT_EQ(Widget(name), nullptr) << name;
    // Some switches remove these widgets, so sensitivity is asked only for those that exist.
    if (Widget("SiteField")) {
        EXPECT_EQ(IsSensitive("SiteField"), c.siteSensitive);
    }
    if (Widget("EnvListCmb")) {
        EXPECT_EQ(IsSensitive("EnvListCmb"), c.environmentSensitive);
        zelbench::Select(Widget("EnvListCmb"), 1);
        EXPECT_EQ(IsSensitive("EnvListCmb"), c.environmentSensitiveAfterChoice);
        if (Widget("SiteField")) {
            EXPECT_EQ(IsSensitive("SiteField"), c.siteSensitiveAfterChoice);
        }
    }

    // Any edit writes all of the page's keys, so typing here also stores implicit creation. With
    // NewPLMNewUI, which has no CreationButton, the value written is 0.
    zelbench::Type(Widget("fldIdent"), "Switched");
    EXPECT_EQ(Repo().Get("KWARNEWImpliciteMode"), SettingValue{c.implicitCreationWritten});
    const Applied applied = Commit();
    EXPECT_EQ(applied.identificationString, std::optional<std::string>("Switched"));
    EXPECT_EQ(applied.environment, c.appliedEnvironment);
}

INSTANTIATE_TEST_SUITE_P(Switches, SwitchTest, ::testing::ValuesIn(kSwitchCases), CaseName{});

// One key locked by the administrator: its padlocks show it and the widgets they stand beside cannot be
// changed, also after the person chose an environment.
struct LockCase {
    const char* name;
    const char* repository;
    const char* key;
    // The padlocks of kPadlocks not named here must be unlocked.
    std::vector<std::string> lockedPadlocks;
    // Likewise, the widgets of kLockable not named here must stay sensitive.
    std::vector<std::string> insensitive;
};

void PrintTo(const LockCase& c, std::ostream* out) {
    *out << c.name;
}

const std::vector<std::string> kPadlocks{"lblEnvLock", "lblIdentLock", "lblINewLock",
                                         "lblINewVersionFrmLock"};
const std::vector<std::string> kLockable{"EnvListCmb", "SiteField", "CreationButton", "NewVersionRadBtn"};

// The last case expects no effect at all: a lock on the new version's own key changes neither a
// padlock nor a widget.
const std::vector<LockCase> kLockCases{
    {"Environment", kEnvironmentRepository, "CurrentEnvironment", {"lblEnvLock"}, {"EnvListCmb"}},
    {"Site", kRepository, "PLMSiteIdentifier", {"lblIdentLock"}, {"SiteField"}},
    // The new version shows the lock of implicit creation, not its own.
    {"ImplicitCreation",
     kRepository,
     "KWARNEWImpliciteMode",
     {"lblINewLock", "lblINewVersionFrmLock"},
     {"CreationButton", "NewVersionRadBtn"}},
    {"NewVersion", kRepository, "HXNNewVersionMode", {}, {}},
};

class LockTest : public IdentPageTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockTest, MakesItsWidgetsInsensitive) {
    const LockCase& c = GetParam();
    // The lock is set before OpenPage, because the first check looks at the page as it was built.
    zelbench::Repository(c.repository).Lock(c.key);
    ASSERT_TRUE(OpenPage());

    const auto contains = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    // Checks both directions, so a padlock or widget affected by another key's lock fails as well.
    // It is run twice to show that choosing an environment does not undo a lock.
    const auto expectWidgets = [&](const char* when) {
        SCOPED_TRACE(when);
        for (const std::string& padlock : kPadlocks) {
            auto* lock = dynamic_cast<ZELDlgLock*>(Widget(padlock));
            // A failed assertion leaves only this lambda; the test body goes on after the call.
            ASSERT_NE(lock, nullptr) << padlock;
            EXPECT_EQ(lock->IsLocked() == 1, contains(c.lockedPadlocks, padlock)) << padlock;
        }
        for (const std::string& widget : kLockable)
            EXPECT_EQ(IsSensitive(widget), !contains(c.insensitive, widget)) << widget;
    };
    expectWidgets("after Build");
    // With the environment locked nobody can choose one, so the second round is skipped in that
    // case.
    if (IsSensitive("EnvListCmb")) {
        zelbench::Select(Widget("EnvListCmb"), 2);
        expectWidgets("after choosing an environment");
    }
}

INSTANTIATE_TEST_SUITE_P(Locks, LockTest, ::testing::ValuesIn(kLockCases), CaseName{});

TEST_F(IdentPageTest, EachPadlockStandsForItsSetting) {
    ASSERT_TRUE(OpenPage());
    struct Padlock {
        const char* name;
        const char* repository;
        const char* key;
    };
    // The last two padlocks share one key, which is why a lock on implicit creation shows on both.
    for (const Padlock& p : {Padlock{"lblEnvLock", kEnvironmentRepository, "CurrentEnvironment"},
                             Padlock{"lblIdentLock", kRepository, "PLMSiteIdentifier"},
                             Padlock{"lblINewLock", kRepository, "KWARNEWImpliciteMode"},
                             Padlock{"lblINewVersionFrmLock", kRepository, "KWARNEWImpliciteMode"}}) {
        auto* lock = dynamic_cast<ZELDlgLock*>(Widget(p.name));
        ASSERT_NE(lock, nullptr) << p.name;
        EXPECT_EQ(lock->GetSettingInfo().repository, ZELString(p.repository)) << p.name;
        EXPECT_EQ(lock->GetSettingInfo().key, ZELString(p.key)) << p.name;
    }
}

// An imposed context fixes the environment only where the environment's repository exists.
TEST_F(IdentPageTest, AnImposedContextNeedsTheEnvironmentRepository) {
    zelbench::Session().imposedContext = true;
    zelbench::RemoveRepository(kEnvironmentRepository);
    ASSERT_TRUE(OpenPage());
    EXPECT_EQ(Widget("lblEnvLock"), nullptr);
    // With the repository present, the same choice makes the combo insensitive, as the
    // ImposedContext case expects.
    zelbench::Select(Widget("EnvListCmb"), 1);
    EXPECT_TRUE(IsSensitive("EnvListCmb"));
}

} // namespace
} // namespace identpage
