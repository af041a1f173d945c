// The five editability functions: what each applies to the editability manager, when the restart warning
// shows, and the armed flag between calls.
#include "ScriptTestSupport.h"

#include <optional>

namespace scripttest {
namespace {

using EditabilityTest = ScriptFunctionTest;

// What the manager gives as the configuration of the stored settings.
struct Current {
    // Configure() turns an unset value into a bench whose manager is not available, so no separate
    // flag for that case is needed.
    std::optional<int> configuration; // unset: no manager
    // The manager is there, but asking it for the stored configuration fails. The tests expect
    // this to count as not controlled, whatever number stands in the configuration.
    bool readFails = false;
};
// Leaves readFails at its default, so the manager is present and its read succeeds.
Current Manager(int configuration) {
    return {configuration};
}
const Current kNoManager{std::nullopt};
// The 7 must never take effect. It differs from 1, the configuration of a policy that is not
// controlled, so a function that used it in spite of the failed read would take the policy for a
// controlled one.
const Current kReadFails{7, true};

// Sets all three fields of the bench each time, so that nothing of an earlier case's manager
// remains. Without a manager, fromSettings still gets a definite value, 1.
void Configure(const Current& current) {
    zelbench::EditabilityState& bench = zelbench::Editability();
    bench.available = current.configuration.has_value();
    bench.fromSettings = current.configuration.value_or(1);
    bench.fromSettingsFails = current.readFails;
}

// Checks the whole box, for the control function as well as the mode functions, since both show
// the same warning. The caller must have made sure that there is a box.
void ExpectRestartWarning(const zelbench::Box& box) {
    EXPECT_EQ(box.name, "RestartORVELL");
    EXPECT_EQ(box.style, 0x8000200ul);
    EXPECT_EQ(box.parent, "MainWindow");
    EXPECT_EQ(box.title, OpenMessage("RestartORVELLNotif.Warning.Title"));
    EXPECT_EQ(box.text, OpenMessage("RestartORVELLNotif.Warning.Text"));
    // The comparison with the catalog would also hold if both texts were empty, so the text itself
    // must have content.
    EXPECT_FALSE(box.text.empty());
}

// The control function reacts to two exact texts only. "Off,On," gives "FirstActivation" and
// applies nothing. "On,Off," gives "Deactivation", warns and applies 1, but only when the stored
// configuration is not already 1. Anything else comes back unchanged: "On,Off" lacks the last
// comma, "on,off," differs in case and " On,Off," has a leading space.
TEST_F(EditabilityTest, ControlFunction) {
    const struct {
        const char* argument;
        Current current;
        const char* result;
        bool warns;
        // The exact list of configurations applied during the call, in order; empty means that the
        // manager was left alone.
        std::vector<int> applied;
    } cases[] = {
        {"['Off,On,']", Manager(2), "FirstActivation", false, {}},
        {"['Off,On,']", Manager(1), "FirstActivation", false, {}},
        {"['On,Off,']", Manager(2), "Deactivation", true, {1}},
        {"['On,Off,']", Manager(3), "Deactivation", true, {1}},
        {"['On,Off,']", Manager(6), "Deactivation", true, {1}},
        {"['On,Off,']", Manager(1), "On,Off,", false, {}},
        // Without a manager, or when it cannot read the stored settings, the policy counts as not controlled.
        {"['On,Off,']", kNoManager, "On,Off,", false, {}},
        {"['On,Off,']", kReadFails, "On,Off,", false, {}},
        {"[',On,']", Manager(2), ",On,", false, {}},
        {"[',Off,']", Manager(2), ",Off,", false, {}},
        {"['On,On,']", Manager(2), "On,On,", false, {}},
        {"['Off,Off,']", Manager(2), "Off,Off,", false, {}},
        {"['On,Off']", Manager(2), "On,Off", false, {}},
        {"['on,off,']", Manager(2), "on,off,", false, {}},
        {"[' On,Off,']", Manager(2), " On,Off,", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        // Applied() keeps growing from call to call, so each case needs a fresh host. The reset
        // comes before Configure(), which sets up the state that the case needs.
        zelbench::ResetHost();
        Configure(c.current);
        EXPECT_EQ(Call("Editability", c.argument), c.result);
        const std::vector<zelbench::Box> boxes = TakeBoxes();
        // A fatal check, because the next line reads boxes[0].
        ASSERT_EQ(boxes.size(), c.warns ? 1u : 0u);
        if (c.warns) ExpectRestartWarning(boxes[0]);
        EXPECT_EQ(Applied(), c.applied);
    }
}

// One call of a mode function with the stored configuration and the environment that it meets.
struct ModeCase {
    const char* function;
    // Seven fields, each closed by a comma: old value, new value, control, then the modes forbid
    // (3), pessimistic (4), warning (2) and opportunistic (6). So ",1,1,0,0,1,0," has no old
    // value, is newly selected, has the control on and only the warning mode set, which gives
    // configuration 2.
    const char* argument;
    // The stored configuration that the function compares with: the same result is not applied
    // again, as when forbidding is selected while 3 is current.
    int current;
    std::vector<int> applied;
    const char* result;
    bool opportunistic = false; // "OpportunisticWarning" defined
    bool noPessimistic = false; // "NoPessimisticWarning" defined
};

// On a deselection the function's own field no longer counts. "1,Off,1,1,0,1,0," sent to
// WarningEditionMode drops the warning field, leaves forbid set and so applies 3. With the control
// field at 0, as in "1,Off,0,1,0,0,0,", the result is 1 whatever modes are set.
TEST_F(EditabilityTest, ModeFunctions) {
    const ModeCase cases[] = {
        // Selection of each mode.
        {"ForbidEditionMode", "[',1,1,1,0,0,0,']", 1, {3}, "On"},
        {"ForbidEditionMode", "['Off,1,1,1,0,0,0,']", 2, {3}, "On"},
        {"ForbidEditionMode", "[',1,1,1,0,0,0,']", 3, {}, "On"},
        {"WarnPessEditionMode", "[',1,1,0,1,0,0,']", 1, {4}, "On"},
        {"WarningEditionMode", "[',1,1,0,0,1,0,']", 1, {2}, "On"},
        {"WarnOpportEditionMode", "[',1,1,0,0,0,1,']", 1, {6}, "On", true},
        // A mode whose environment condition fails does not count.
        {"WarnOpportEditionMode", "[',1,1,0,0,0,1,']", 2, {}, "On"},
        {"WarnOpportEditionMode", "[',1,1,1,0,0,1,']", 1, {3}, "On"},
        {"WarnPessEditionMode", "[',1,1,0,1,0,0,']", 2, {}, "On", false, true},
        {"WarnPessEditionMode", "[',1,1,0,1,1,0,']", 1, {2}, "On", false, true},
        {"WarnPessEditionMode", "[',1,1,1,1,0,0,']", 1, {3}, "On", false, true},
        // Precedence: pessimistic warning, warning, opportunistic warning, forbidding edition.
        {"ForbidEditionMode", "[',1,1,1,1,1,1,']", 1, {4}, "On", true},
        {"WarningEditionMode", "[',1,1,1,0,1,1,']", 1, {2}, "On", true},
        {"WarnOpportEditionMode", "[',1,1,1,0,0,1,']", 1, {6}, "On", true},
        {"WarnOpportEditionMode", "[',1,1,0,1,0,1,']", 1, {4}, "On", true},
        {"WarnOpportEditionMode", "[',1,1,0,1,0,1,']", 1, {6}, "On", true, true},
        // Not acting: the group does not agree, or nothing changed.
        {"ForbidEditionMode", "[',1,1,0,0,0,0,']", 1, {}, "On"},
        {"ForbidEditionMode", "['1,1,1,1,0,0,0,']", 1, {}, "On"},
        {"WarnPessEditionMode", "['0,1,1,0,1,0,0,']", 1, {}, "On"},
        {"ForbidEditionMode", "[',0,1,1,0,0,0,']", 1, {}, "Off"},
        {"ForbidEditionMode", "[',On,1,1,0,0,0,']", 1, {}, "Off"},
        // Deselection: the own mode counts as off; with the control on and no mode left, current stays.
        {"ForbidEditionMode", "['1,Off,1,1,0,0,0,']", 3, {}, "Off"},
        {"WarningEditionMode", "['1,Off,1,0,0,1,0,']", 2, {}, "Off"},
        {"WarningEditionMode", "['1,Off,1,1,0,1,0,']", 2, {3}, "Off"},
        {"ForbidEditionMode", "['1,Off,0,1,0,0,0,']", 3, {1}, "Off"},
        // Each mode's deselection while the stored settings give another configuration: had the own
        // field kept the group's "1", that mode's configuration would be applied.
        {"ForbidEditionMode", "['1,Off,1,1,0,0,0,']", 1, {}, "Off"},
        {"WarnPessEditionMode", "['1,Off,1,0,1,0,0,']", 1, {}, "Off"},
        {"WarningEditionMode", "['1,Off,1,0,0,1,0,']", 1, {}, "Off"},
        {"WarnOpportEditionMode", "['1,Off,1,0,0,0,1,']", 1, {}, "Off", true},
        // Both sides "Off": the own field keeps what the group says.
        {"ForbidEditionMode", "['Off,Off,1,1,0,0,0,']", 1, {3}, "Off"},
        // Control field not "1": not controlled, applied only when it differs.
        {"WarnPessEditionMode", "[',1,0,0,1,0,0,']", 4, {1}, "On"},
        {"WarnPessEditionMode", "[',1,0,0,1,0,0,']", 1, {}, "On"},
        {"ForbidEditionMode", "[',1,On,1,0,0,0,']", 3, {1}, "On"},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(std::string(c.function) + "(" + c.argument + ") current " + std::to_string(c.current));
        zelbench::ResetHost();
        // Both variables are put into a known state for every case, defined or not, so that the
        // environment the tests were started in cannot change which modes count.
        const ScopedEnv opportunistic("OpportunisticWarning", c.opportunistic ? "" : nullptr);
        const ScopedEnv noPessimistic("NoPessimisticWarning", c.noPessimistic ? "" : nullptr);
        Configure(Manager(c.current));
        // An acting selection arms the flag, so it is cleared again for each case. That is why no
        // case here expects a box, not even one that applies a configuration.
        SetArmed(false);
        EXPECT_EQ(Call(c.function, c.argument), c.result);
        EXPECT_EQ(Applied(), c.applied);
        EXPECT_TRUE(TakeBoxes().empty());
    }
}

// The flag is armed, so the warning is due, and it must not depend on the manager. The result is
// "On" as usual; only the applying falls away.
TEST_F(EditabilityTest, ModeFunctionWithoutManagerWarnsAndAppliesNothing) {
    Configure(kNoManager);
    SetArmed(true);
    EXPECT_EQ(Call("ForbidEditionMode", "[',1,1,1,0,0,0,']"), "On");
    EXPECT_EQ(TakeBoxes().size(), 1u);
    EXPECT_TRUE(Applied().empty());
}

// The first call selects a mode whose variable is not defined, so the configuration stays at its
// starting point and nothing is applied. The second arrives at 3, which differs from not
// controlled, and applies it.
TEST_F(EditabilityTest, ModeFunctionWhoseReadFailsStartsFromNotControlled) {
    Configure(kReadFails);
    SetArmed(false);
    EXPECT_EQ(Call("WarnOpportEditionMode", "[',1,1,0,0,0,1,']"), "On");
    EXPECT_TRUE(Applied().empty());
    EXPECT_EQ(Call("ForbidEditionMode", "[',1,1,1,0,0,0,']"), "On");
    EXPECT_EQ(Applied(), std::vector<int>{3});
}

// The steps share one flag and are not independent: each expectation follows from the steps before
// it, so inserting or moving one changes those after it.
TEST_F(EditabilityTest, ArmedFlagDecidesWhichSelectionsWarn) {
    const char* const forbid = "[',1,1,1,0,0,0,']";
    const char* const warning = "[',1,1,0,0,1,0,']";
    // Old value "1" and new value "Off": the warning mode is being turned off.
    const char* const deselect = "['1,Off,1,0,0,1,0,']";
    // The new value is "1" but the forbid field is "0", so the group does not agree with the
    // selection and the function does not act.
    const char* const notActing = "[',1,1,0,0,0,0,']";
    Configure(Manager(1));
    const struct {
        const char* function;
        const char* argument;
        bool warns;
    } steps[] = {
        // A page's first call with "On": the next acting mode function is silent, later selections warn.
        {"Editability", "[',On,']", false},
        {"ForbidEditionMode", notActing, false},
        {"ForbidEditionMode", forbid, false},
        {"ForbidEditionMode", forbid, true},
        {"WarningEditionMode", warning, true},
        // A deselection never warns, and keeps the flag armed.
        {"WarningEditionMode", deselect, false},
        {"ForbidEditionMode", forbid, true},
        // First activation and deactivation leave the flag as it is.
        {"Editability", "[',On,']", false},
        {"Editability", "['Off,On,']", false},
        {"ForbidEditionMode", forbid, false},
        {"ForbidEditionMode", forbid, true},
        // A first call with "Off": the very next selection warns.
        {"Editability", "[',Off,']", false},
        {"WarningEditionMode", warning, true},
        {"Editability", "[',On,']", false},
        {"WarningEditionMode", deselect, false},
        {"WarningEditionMode", warning, true},
    };
    // No host reset or SetArmed() between steps, since the flag carried from call to call is what
    // is tested. The step number tells apart calls that occur several times with different
    // expectations.
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE("step " + std::to_string(i) + ": " + steps[i].function + "(" + steps[i].argument + ")");
        Call(steps[i].function, steps[i].argument);
        // Taking the boxes also empties the list, so each step sees only its own.
        const std::vector<zelbench::Box> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), steps[i].warns ? 1u : 0u);
        if (steps[i].warns) ExpectRestartWarning(boxes[0]);
    }
}

// The deactivation warns although the flag is off. The selection after it serves as the probe: it
// would show a box if the deactivation had armed the flag.
TEST_F(EditabilityTest, DeactivationLeavesTheArmedFlag) {
    Configure(Manager(2));
    SetArmed(false);
    EXPECT_EQ(Call("Editability", "['On,Off,']"), "Deactivation");
    EXPECT_EQ(TakeBoxes().size(), 1u);
    Call("ForbidEditionMode", "[',1,1,1,0,0,0,']");
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(EditabilityTest, WarningComesBeforeTheConfigurationAndEvenWithoutChange) {
    Configure(Manager(3));
    SetArmed(true);
    std::vector<std::size_t> appliedWhileShown;
    // Notes how many configurations had been applied at the moment each box appeared, which the
    // final lists could not tell.
    zelbench::SetBoxHandler([&](const zelbench::Box&) { appliedWhileShown.push_back(Applied().size()); });
    Call("ForbidEditionMode", "[',1,1,1,0,0,0,']");
    Call("WarningEditionMode", "[',1,1,0,0,1,0,']");
    Call("Editability", "['On,Off,']");
    // The first call warns although 3 is already current and applies nothing. The second box also
    // appears at 0, before 2 is applied, and the third at 1, before the deactivation applies 1.
    EXPECT_EQ(appliedWhileShown, (std::vector<std::size_t>{0, 0, 1}));
    EXPECT_EQ(Applied(), (std::vector<int>{2, 1}));
}

// Of the five calls only the second and the fourth apply something: 6 while "OpportunisticWarning"
// is defined, 4 while "NoPessimisticWarning" is not. A value remembered from the first call would
// lose the 6.
TEST_F(EditabilityTest, EnvironmentIsReadAtEachCall) {
    Configure(Manager(1));
    SetArmed(false);
    const char* const opportunistic = "[',1,1,0,0,0,1,']";
    const char* const pessimistic = "[',1,1,0,1,0,0,']";
    Call("WarnOpportEditionMode", opportunistic);
    {
        const ScopedEnv defined("OpportunisticWarning", "anything");
        Call("WarnOpportEditionMode", opportunistic);
    }
    Call("WarnOpportEditionMode", opportunistic);
    Call("WarnPessEditionMode", pessimistic);
    {
        const ScopedEnv defined("NoPessimisticWarning", "");
        Call("WarnPessEditionMode", pessimistic);
    }
    EXPECT_EQ(Applied(), (std::vector<int>{6, 4}));
    // Selections after the first acting one find the flag armed and may warn; those boxes do not
    // matter here and are dropped.
    TakeBoxes();
}

TEST_F(EditabilityTest, WithoutApplicationFrameNoBoxButConfigurationApplied) {
    zelbench::SetApplicationFrameAvailable(false);
    Configure(Manager(2));
    // Armed, so that a missing box is due to the missing frame and not to the flag.
    SetArmed(true);
    EXPECT_EQ(Call("ForbidEditionMode", "[',1,1,1,0,0,0,']"), "On");
    EXPECT_EQ(Call("Editability", "['On,Off,']"), "Deactivation");
    EXPECT_EQ(Call("MoveWebInWinMode", "['Off,On,']"), "On");
    EXPECT_EQ(Call("OpenMultiRoot", "['Off,On']"), "On");
    // With a frame, each of these four calls would have shown a box.
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(Applied(), (std::vector<int>{3, 1}));
}

} // namespace
} // namespace scripttest
