// The open options page under the variables that the library reads when it is loaded. CTest runs this
// program once per set of variables, each in a process of its own; every test states what the page does
// for the variables that its process has.
#include "Golden.h"
#include "OpenPageHarness.h"

#include "ZELDlgEditor.h"
#include "ZELDlgLock.h"
#include "ZELDlgSpinner.h"
#include "ZELDlgToolsOptionsFrame.h"
#include "ZELIUserSettings.h"
#include "zelbench/Dialog.h"
#include "zelbench/Services.h"

#include <gmock/gmock.h>

namespace openpage {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Builds the file name from the three variables that change the layout, with the suffixes in a
// fixed order: table layout with the section for representations gives "page-table-reps3d.render".
// restartWarningOff is left out because it affects the box after a click and not the widgets.
std::string GoldenName() {
    const Variants& v = ProcessVariants();
    std::string name = v.opportunisticWarning ? "page-table" : "page-list";
    if (v.noPessimisticWarning) name += "-nopess";
    if (v.repsWithout3D) name += "-reps3d";
    return name + ".render";
}

// The page as built and refreshed from an empty repository, compared with the reviewed render of its
// layout.
TEST_F(OpenPageTest, BuildsTheLayoutOfItsVariables) {
    ASSERT_TRUE(OpenPage());
    // The directory macro has to expand to a string literal, since it is joined to "/" at compile
    // time before the name is appended.
    zeltest::ExpectMatchesGolden(zelbench::Render(page_), ZEL_GOLDEN_DIR "/" + GoldenName());
}

// What the render leaves out: the styles and justifications, the sections' icons, the spinner's range and
// format, and the setting that the padlock stands for. A widget that the layout lacks is skipped here; the
// render and HasTheModeWidgetsOfItsLayoutOnly tell which widgets exist.
TEST_F(OpenPageTest, GivesEachWidgetItsStyleAndJustification) {
    ASSERT_TRUE(OpenPage());
    EXPECT_EQ(page_->GetStyle(), 0xc0001ul);
    // Lists the widgets of both layouts together, each with its style and justification, so a
    // single table serves whichever variables the process has.
    const std::vector<Styled> widgets{
        {"OtherFrm", 0, 30},
        {"LockChkBtn", 0, 30},
        {"WarningElemNbChkBtn", 0, 30},
        {"WarningSpinner", 0x40000, 30},
        {"subFramePrivilegeAtOpen", 0xc0001, 30},
        {"EditabilityModeLock", 0, 30},
        {kControl, 0, 30},
        {"subFramePrivileges", 0xc0001, 30},
        {"ForbidEditionLabel", 0, 30},
        {"ForbidEditionRadBtn", 0, 30},
        {"WarnPessEditionLabel", 0, 30},
        {"WarnPessEditionRadBtn", 0, 30},
        {"WarnEditionLabel", 0, 30},
        {"WarnEditionRadBtn", 0, 30},
        {"OptimisticLabel", 0xc080000, 30},
        {"PessimisticLabel", 0xc080000, 30},
        {"OpportunisticLabel", 0xc080000, 30},
        {"ForbidModeEditionLabel", 0xc080000, 30},
        {"WarningModeEditionLabel", 0xc080000, 30},
        {"ForbidEditionRadBtnTable", 0, 126},
        {"WarnPessEditionRadBtnTable", 0, 126},
        {"WarnEditionRadBtnTable", 0, 126},
        {"_WarnOpportEditionRadBtnTable", 0, 126},
        {"EditorMngtFrm", 1, 30},
        {"EditNone3DSRepChkBtn", 0, 30},
        {"RepsWithout3DPreference", 1, 30},
        {"RepsWithout3DChkBtn", 0, 30},
    };
    ExpectStyles(widgets, Missing::Skipped);

    // std::pair deduces const char* for both members, which gives the three entries one type; a
    // loop over a braced list needs that.
    for (const auto& [name, icon] : {std::pair{"OtherFrm", "I_CheckOut"}, std::pair{"EditorMngtFrm", ""},
                                     std::pair{"RepsWithout3DPreference", ""}}) {
        auto* section = dynamic_cast<ZELDlgToolsOptionsFrame*>(Widget(name));
        // The section for representations without 3D exists only with its variable, so a null
        // result is expected here.
        if (!section) continue;
        EXPECT_EQ(section->GetIconName(), ZELString(icon)) << name;
    }

    // Between 0 and 10000 by steps of 100, shown without decimals.
    auto* spinner = dynamic_cast<ZELDlgSpinner*>(Widget("WarningSpinner"));
    // Unlike the sections, the spinner and the padlock are part of both layouts, so a missing one
    // stops the test before the pointer is used.
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->GetMinimum(), 0.0f);
    EXPECT_EQ(spinner->GetMaximum(), 10000.0f);
    EXPECT_EQ(spinner->GetSteps(), 100);
    EXPECT_EQ(spinner->GetFormat(), ZELString("%4.0f"));

    auto* lock = dynamic_cast<ZELDlgLock*>(Widget("EditabilityModeLock"));
    ASSERT_NE(lock, nullptr);
    // Repository and key together identify the setting, so a padlock tied to the right key name in
    // another repository fails too.
    EXPECT_EQ(lock->GetSettingInfo().repository, ZELString(kRepository));
    EXPECT_EQ(lock->GetSettingInfo().key, ZELString(kEditabilityModeKey));
}

// Checks presence in both directions, so a widget of the other layout that appears by mistake
// fails like a missing one. It then checks where the radio buttons sit and, in the table layout,
// the headings.
TEST_F(OpenPageTest, HasTheModeWidgetsOfItsLayoutOnly) {
    ASSERT_TRUE(OpenPage());
    const Variants& v = ProcessVariants();
    // The two flags are independent: the opportunistic variable chooses table or list, and the
    // other one removes the pessimistic mode from either.
    const bool table = v.opportunisticWarning, pess = !v.noPessimisticWarning;
    const std::vector<std::pair<std::string, bool>> expected{
        {"ForbidEditionLabel", !table},
        {"ForbidEditionRadBtn", !table},
        {"WarnPessEditionLabel", !table && pess},
        {"WarnPessEditionRadBtn", !table && pess},
        {"WarnEditionLabel", !table},
        {"WarnEditionRadBtn", !table},
        {"OptimisticLabel", table},
        {"PessimisticLabel", table},
        {"OpportunisticLabel", table},
        {"ForbidModeEditionLabel", table},
        {"WarningModeEditionLabel", table},
        {"ForbidEditionRadBtnTable", table},
        {"WarnPessEditionRadBtnTable", table && pess},
        {"WarnEditionRadBtnTable", table},
        {"_WarnOpportEditionRadBtnTable", table},
        {"RepsWithout3DPreference", v.repsWithout3D},
        {"RepsWithout3DChkBtn", v.repsWithout3D},
    };
    for (const auto& [name, present] : expected)
        EXPECT_EQ(Widget(name) != nullptr, present) << name;

    // Every radio button sits in its cell; the table's are centred and carry no text of their own.
    const ModeNames names = LayoutModeNames();
    struct Cell {
        std::string name;
        int row, column;
    };
    // In the list the rows close up: without the pessimistic mode the warning button moves from
    // row 2 to row 1. In the table the cells are fixed, so a missing pessimistic mode leaves row
    // 2, column 2 without a button.
    const std::vector<Cell> cells = table ? std::vector<Cell>{{names.forbid, 1, 2},
                                                              {names.warnPess, 2, 2},
                                                              {names.warning, 2, 1},
                                                              {names.warnOpport, 2, 3}}
                                          : std::vector<Cell>{{names.forbid, 0, 1},
                                                              {names.warnPess, 1, 1},
                                                              {names.warning, pess ? 2 : 1, 1}};
    for (const Cell& cell : cells) {
        // An empty name means that the layout lacks the mode; looking it up would fail the
        // assertion below for no reason.
        if (cell.name.empty()) continue;
        ZELDialog* radio = Widget(cell.name);
        ASSERT_NE(radio, nullptr) << cell.name;
        EXPECT_EQ(radio->GetDialogParent()->GetName(), ZELString("subFramePrivileges")) << cell.name;
        ZELDlgGridConstraints grid;
        // The call fills grid, so its result is asserted before the row and column are compared.
        ASSERT_TRUE(radio->GetGridConstraints(grid)) << cell.name;
        EXPECT_EQ(grid.row, cell.row) << cell.name;
        EXPECT_EQ(grid.column, cell.column) << cell.name;
        EXPECT_EQ(grid.justification, table ? 126ul : 30ul) << cell.name;
        if (table) {
            // Exactly two spaces, not an empty title; the table's row and column headings say what
            // the button stands for.
            EXPECT_EQ(radio->GetTitle().ConvertToUTF8(), "  ") << cell.name;
        } else {
            EXPECT_THAT(radio->GetTitle().ConvertToUTF8(), ::testing::Not(::testing::IsEmpty())) << cell.name;
        }
    }

    // The table's headings show their catalog text on as many lines as it has.
    if (!table) return;
    for (const char* name : {"OptimisticLabel", "PessimisticLabel", "OpportunisticLabel",
                             "ForbidModeEditionLabel", "WarningModeEditionLabel"}) {
        auto* heading = dynamic_cast<ZELDlgEditor*>(Widget(name));
        ASSERT_NE(heading, nullptr) << name;
        EXPECT_EQ(heading->GetStyle(), 0xc080000ul) << name;
        EXPECT_EQ(heading->GetText().ConvertToUTF8(), CatalogText(name)) << name;
        EXPECT_FALSE(heading->GetText().IsEmpty()) << name;
        // A height fixed in the code would cut off or pad a heading whose catalog text has another
        // number of lines, so the height is compared with the text's own line count.
        EXPECT_EQ(heading->GetVisibleTextHeight(), heading->GetLineCount()) << name;
    }
    EXPECT_EQ(Widget("ForbidModeEditionLabel")->GetVisibleTextWidth(), 12);
}

// Names the widgets by what they do in the state machine, because the radio buttons have different
// names in the list and the table. NameOf turns a role into the name for the current layout.
enum class Role { Control, Forbid, WarnPess, Warning, WarnOpport };

// One transition of the editability state machine: the keys stored before the page is shown, the
// person's action, and what follows.
struct Transition {
    const char* name;
    // Keys that are not listed stay unset, which is how the cases that start with the control off
    // are written.
    std::vector<std::pair<std::string, int>> stored;
    Role role; // the widget the person clicks
    // With nullopt no mode button may be checked, as after the control has been turned off.
    std::optional<Role> checkedAfter;
    // Says whether the transition calls for a warning before restartWarningOff is considered. It
    // is independent of applied: OffToOnWithForbidAlreadyStored applies 3 without a box.
    bool warns;
    // The configurations applied by the click, in order; an empty list means that none may be
    // applied. In the cases 1 goes with the control off, 3 with forbid, 2 with warning, 4 with
    // pessimistic and 6 with opportunistic.
    std::vector<int> applied;
    // "HXNNOpenEditabilityMode" and the mode keys forbid, pessimistic, warning, opportunistic.
    std::array<int, 5> keys;
};

void PrintTo(const Transition& c, std::ostream* out) {
    *out << c.name;
}

// clang-format off
const std::vector<Transition> kTransitions{
    {"OffToOnSelectsForbid",                          {},                                                                        Role::Control,    Role::Forbid,     true,  {3}, {1, 1, 0, 0, 0}},
    {"OffToOnWithForbidAlreadyStored",                {{"HXNNOpenForbidEditionMode", 1}},                                        Role::Control,    Role::Forbid,     false, {3}, {1, 1, 0, 0, 0}},
    {"ForbidToWarning",                               {{"HXNNOpenEditabilityMode", 1}, {"HXNNOpenForbidEditionMode", 1}},        Role::Warning,    Role::Warning,    true,  {2}, {1, 0, 0, 1, 0}},
    {"ForbidToPessimisticWarning",                    {{"HXNNOpenEditabilityMode", 1}, {"HXNNOpenForbidEditionMode", 1}},        Role::WarnPess,   Role::WarnPess,   true,  {4}, {1, 0, 1, 0, 0}},
    {"WarningToOpportunisticWarning",                 {{"HXNNOpenEditabilityMode", 1}, {"HXNNOpenWarningEditionMode", 1}},       Role::WarnOpport, Role::WarnOpport, true,  {6}, {1, 0, 0, 0, 1}},
    {"OpportunisticToForbid",                         {{"HXNNOpenEditabilityMode", 1}, {"HXNNOpenWarnOpportEditionMode", 1}},    Role::Forbid,     Role::Forbid,     true,  {3}, {1, 1, 0, 0, 0}},
    {"SameModeAgain",                                 {{"HXNNOpenEditabilityMode", 1}, {"HXNNOpenWarningEditionMode", 1}},       Role::Warning,    Role::Warning,    false, {},  {1, 0, 0, 1, 0}},
    {"OnToOffWarnsWhenTheStoredModeIsControlled",     {{"HXNNOpenEditabilityMode", 1}, {"HXNNOpenForbidEditionMode", 1}},        Role::Control,    std::nullopt,     true,  {1}, {0, 0, 0, 0, 0}},
    {"OnToOffSilentWhenTheStoredModeIsNotControlled", {{"HXNNOpenEditabilityMode", 1}},                                          Role::Control,    std::nullopt,     false, {},  {0, 0, 0, 0, 0}},
};
// clang-format on

class StateMachineTest : public OpenPageTest, public ::testing::WithParamInterface<Transition> {
protected:
    // Gives the widget's name in the layout of this process, or an empty string for a mode that
    // the layout lacks. Callers have to test for the empty string before they look the widget up.
    std::string NameOf(Role role) const {
        const ModeNames names = LayoutModeNames();
        switch (role) {
        case Role::Control:
            return kControl;
        case Role::Forbid:
            return names.forbid;
        case Role::WarnPess:
            return names.warnPess;
        case Role::Warning:
            return names.warning;
        case Role::WarnOpport:
            return names.warnOpport;
        }
        // Reached only for a value that is none of the enumerators. The switch has no default, so
        // a compiler that checks enum switches can point out a role added later.
        return {};
    }
};

// Runs one row of the table: store the keys, open the page, click once, then compare the widgets,
// the box, the applied configurations and the keys.
TEST_P(StateMachineTest, ChangesModeWarnsAppliesAndWrites) {
    const Transition& t = GetParam();
    const std::string actor = NameOf(t.role);
    // A click needs an existing widget. In the list layout, for example,
    // WarningToOpportunisticWarning has no button to click and is reported as skipped, not as
    // passed.
    if (actor.empty()) GTEST_SKIP() << "this layout has no such mode";
    for (const auto& [key, value] : t.stored)
        Store(key, value);
    Store("MoveWebInWinMode", 1); // shows that the page wrote its keys
    ASSERT_TRUE(OpenPage());

    zelbench::Click(Widget(actor));

    for (Role role : {Role::Forbid, Role::WarnPess, Role::Warning, Role::WarnOpport}) {
        const std::string name = NameOf(role);
        if (!name.empty()) {
            // An optional without a value equals no role, so with nullopt this expects each mode
            // button to be unchecked.
            EXPECT_EQ(IsChecked(name), t.checkedAfter == role) << name;
        }
    }
    // The expected control key also fixes the widget states: with the control on, the mode frame
    // is usable and the lock button is not, and with it off the reverse holds.
    const bool controlOn = t.keys[0] == 1;
    EXPECT_EQ(IsChecked(kControl), controlOn);
    EXPECT_EQ(IsSensitive("LockChkBtn"), !controlOn);
    EXPECT_EQ(IsSensitive("subFramePrivileges"), controlOn);

    // The variable silences the box alone. The applied configurations and the written keys are
    // compared below without regard to it.
    const bool warningShown = t.warns && !ProcessVariants().restartWarningOff;
    const std::vector<zelbench::Box> boxes = zelbench::TakeBoxes();
    ASSERT_EQ(boxes.size(), warningShown ? 1u : 0u);
    if (warningShown) {
        EXPECT_EQ(boxes[0].name, "RestartORVELL");
    }
    EXPECT_THAT(zelbench::Editability().applied, ElementsAreArray(t.applied));

    // The order has to match Transition::keys, which is filled by position; swapping two entries
    // here would compare a mode with another mode's expected value.
    const std::array<const char*, 5> keys{kEditabilityModeKey, kForbidKey, kWarnPessKey, kWarningKey,
                                          kWarnOpportKey};
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(Stored(keys[i]), t.keys[i]) << keys[i];
    EXPECT_EQ(Stored("MoveWebInWinMode"), 0);
}

// The same rows are registered in each process, whatever its variables; the ones that do not fit
// the layout skip themselves in the test body.
INSTANTIATE_TEST_SUITE_P(Transitions, StateMachineTest, ::testing::ValuesIn(kTransitions), CaseName{});

// A stored mode survives a write only when the layout has its radio button; the configuration stays the
// stored one either way.
struct StoredModeCase {
    const char* name;
    const char* key;
    // Receives the names when the test runs, so one table serves each layout. Lambdas without
    // captures convert to this plain function pointer.
    bool (*hasButton)(const ModeNames&);
};

void PrintTo(const StoredModeCase& c, std::ostream* out) {
    *out << c.name;
}

class StoredModeTest : public OpenPageTest, public ::testing::WithParamInterface<StoredModeCase> {};

// Clicks a button unrelated to editability, so any change in the mode key comes from the write
// itself. A stored opportunistic mode in the list layout goes from 1 to 0 this way, while the
// control key stays 1.
TEST_P(StoredModeTest, IsWrittenBackOnlyWhenTheLayoutHasItsButton) {
    const StoredModeCase& c = GetParam();
    Store("HXNNOpenEditabilityMode", 1);
    Store(c.key, 1);
    ASSERT_TRUE(OpenPage());
    zelbench::Click(Widget("EditNone3DSRepChkBtn"));

    EXPECT_EQ(Stored(c.key), c.hasButton(LayoutModeNames()) ? 1 : 0);
    EXPECT_EQ(Stored("HXNNOpenEditabilityMode"), 1);
    // Even when the mode key is lost, the write must not apply a configuration, because the person
    // changed no mode.
    EXPECT_THAT(zelbench::Editability().applied, IsEmpty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Modes, StoredModeTest, ::testing::Values(
    StoredModeCase{"Forbid",               "HXNNOpenForbidEditionMode",     [](const ModeNames& n) { return !n.forbid.empty(); }},
    StoredModeCase{"PessimisticWarning",   "HXNNOpenWarnPessEditionMode",   [](const ModeNames& n) { return !n.warnPess.empty(); }},
    StoredModeCase{"Warning",              "HXNNOpenWarningEditionMode",    [](const ModeNames& n) { return !n.warning.empty(); }},
    StoredModeCase{"OpportunisticWarning", "HXNNOpenWarnOpportEditionMode", [](const ModeNames& n) { return !n.warnOpport.empty(); }}),
    CaseName{});
// clang-format on

TEST_F(OpenPageTest, RepresentationsWithout3DFollowTheirCheckButtonOnlyWithTheirVariable) {
    // Starts at 0 because a page without the variable writes 1; the two behaviours then give
    // different values after the same click.
    Store("HXNNOpenRepsWithout3D", 0);
    ASSERT_TRUE(OpenPage());
    if (!ProcessVariants().repsWithout3D) {
        EXPECT_EQ(Widget("RepsWithout3DChkBtn"), nullptr);
        zelbench::Click(Widget("LockChkBtn"));
        EXPECT_EQ(Stored("HXNNOpenRepsWithout3D"), 1);
        return;
    }
    EXPECT_FALSE(IsChecked("RepsWithout3DChkBtn"));
    // Another button triggers the write, so the 0 that remains shows that the key takes the check
    // button's state and not a fixed value.
    zelbench::Click(Widget("LockChkBtn"));
    EXPECT_EQ(Stored("HXNNOpenRepsWithout3D"), 0);
    zelbench::Click(Widget("RepsWithout3DChkBtn"));
    EXPECT_EQ(Stored("HXNNOpenRepsWithout3D"), 1);

    // A key that cannot be read shows as unchecked.
    Repo().Unset("HXNNOpenRepsWithout3D");
    // The button was checked by the click above, so finding it unchecked shows that the refresh
    // really applied the fallback.
    editor_->RefreshEditor();
    EXPECT_FALSE(IsChecked("RepsWithout3DChkBtn"));
}

} // namespace
} // namespace openpage
