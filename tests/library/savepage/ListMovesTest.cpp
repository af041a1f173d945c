// Lines moved between the lists of the save page as a person moves them (select and press a button, or
// double-click), and chosen columns moved up and down; each move is written at once.
#include "SavePageHarness.h"

#include "ZELMsgCatalog.h"
#include "zelbench/Dialog.h"
#include "zelbench/Trace.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace savepage {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using zelbench::SettingValue;

// Drives the save page through its lists and buttons and checks the lines shown, the selection,
// the usable buttons and the stored preferences after each action. One table covers moves between
// the available and the chosen lists, another the moves of chosen columns up and down, and single
// tests cover the warning, the selection and the traces in between. Preferences have to be stored
// before the page is opened, since the page fills its lists from them. They are read back while
// the page is still open, which shows that a move does not wait for a confirmation.
const Keys kDefaultTypes{"Reference", "Instance", "RepReference", "Port", "Connection"};

// Builds the text from the message catalog, so the expected warning follows the catalog's wording
// instead of repeating it here.
std::string WarningText(const char* key) {
    return ZELMsgCatalog::BuildMessage("ZELPLMColumnSaveChooserDlg", key, nullptr, 0, ZELUnicodeString())
        .ConvertToUTF8();
}

// The stored preferences, what a person selects and presses (no button: a double-click on the first
// line given), and where the lines then are and what is stored.
struct MoveCase {
    // Printed to identify a failing case. Names used for parameterized tests have to be unique and
    // may contain only letters, digits and underscores.
    const char* name;
    const char* columns;
    // A mask of the chosen types before the move. With 0 the page shows the five default types, as
    // the rows that only move columns expect. In the rows with 0x11, Reference and Port are chosen
    // at the start.
    int types;
    const char* list;
    std::vector<int> lines;
    // Null stands for a double-click, which acts on a single line and needs no button.
    const char* button;
    Keys chosenColumns;
    Keys chosenTypes;
    const char* storedColumns;
    // The number of message boxes expected, not of lines held back.
    size_t warnings;
};

// GoogleTest finds this overload by the argument's namespace and prints the case's name instead of
// its raw bytes.
void PrintTo(const MoveCase& c, std::ostream* out) {
    *out << c.name;
}

class MoveTest : public SavePageTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTest, PutsTheLinesInPlaceAndWritesAtOnce) {
    const MoveCase& c = GetParam();
    // Has to come before OpenPage, which turns the stored choice into the first content of the
    // lists.
    StoreChoice(c.columns, c.types);
    ASSERT_TRUE(OpenPage());
    if (c.button) {
        zelbench::Select(Widget(c.list), c.lines);
        zelbench::Click(Widget(c.button));
    } else {
        // A double-click ignores further lines. The call to at() throws if a case forgets to give
        // one.
        zelbench::Activate(Widget(c.list), c.lines.at(0));
    }

    EXPECT_EQ(Lines("ListCustoCol"), ColumnTexts(c.chosenColumns));
    // The available list must hold exactly the columns that are not chosen, so a line that is lost
    // or appears in both lists fails here.
    EXPECT_EQ(Lines("ListCol"), ColumnTexts(ColumnsBut(kPlainColumns, c.chosenColumns)));
    EXPECT_EQ(Lines("ListCustoTyp"), TypeTexts(c.chosenTypes));
    // Walking through kTypeKeys gives the expected available types in table order, whatever order
    // the lines were moved in.
    Keys availableTypes;
    for (const std::string& type : kTypeKeys)
        if (std::find(c.chosenTypes.begin(), c.chosenTypes.end(), type) == c.chosenTypes.end())
            availableTypes.push_back(type);
    EXPECT_EQ(Lines("ListTyp"), TypeTexts(availableTypes));

    EXPECT_EQ(Preference(kColumns), SettingValue(std::string(c.storedColumns)));
    // The types are written even if only columns moved: a row that starts from 0 expects the mask
    // of the default types afterwards.
    EXPECT_EQ(Preference(kTypes), SettingValue(TypeMask(c.chosenTypes)));
    EXPECT_EQ(Preference(kExclude), SettingValue(0));

    // Taken once and checked by count first, so the loop below has nothing to do in the cases
    // without a warning.
    const std::vector<zelbench::Box> boxes = zelbench::TakeBoxes();
    ASSERT_EQ(boxes.size(), c.warnings);
    for (const zelbench::Box& box : boxes) {
        EXPECT_EQ(box.name, "notif");
        EXPECT_EQ(box.style, 0x100200ul);
        EXPECT_EQ(box.parent, "MainWindow");
        EXPECT_EQ(box.title, WarningText("Already.Warning.Title"));
        EXPECT_EQ(box.text, WarningText("Already.Warning.Text"));
        // The two text checks would also pass if the page and the helper both got an empty string
        // from the catalog; this rules that out for the title.
        EXPECT_FALSE(box.title.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Moves, MoveTest,
    ::testing::Values(
        // Added columns go to the end of the chosen list, in the order they were available.
        MoveCase{"AddedColumnsGoToTheEnd",
                 "Name&Lock",
                 0,
                 "ListCol",
                 {5, 0},
                 "BtnRight",
                 {"Name", "Lock", "Modification", "Comment"},
                 kDefaultTypes,
                 "Name&Lock&Modification&Comment",
                 0},
        MoveCase{"ADoubleClickAddsAColumn",
                 "Name",
                 0,
                 "ListCol",
                 {2},
                 nullptr,
                 {"Name", "Version"},
                 kDefaultTypes,
                 "Name&Version",
                 0},
        // Removed columns go back to their place in the table.
        MoveCase{"RemovedColumnsGoToTheirPlace",
                 "Comment&Name&Lock&Type",
                 0,
                 "ListCustoCol",
                 {1, 3},
                 "BtnLeft",
                 {"Comment", "Lock"},
                 kDefaultTypes,
                 "Comment&Lock",
                 0},
        MoveCase{"ADoubleClickRemovesAColumn",
                 "Name&Lock",
                 0,
                 "ListCustoCol",
                 {0},
                 nullptr,
                 {"Lock"},
                 kDefaultTypes,
                 "Lock",
                 0},
        // Types always stay in table order, in both lists.
        MoveCase{"AddedTypesGoToTheirPlace",
                 "Name",
                 0x11,
                 "ListTyp",
                 {0, 3},
                 "BtnRight",
                 {"Name"},
                 {"Reference", "Instance", "Port", "Connection"},
                 "Name",
                 0},
        MoveCase{"ADoubleClickAddsAType",
                 "Name",
                 0x11,
                 "ListTyp",
                 {1},
                 nullptr,
                 {"Name"},
                 {"Reference", "RepReference", "Port"},
                 "Name",
                 0},
        MoveCase{"RemovedTypesGoToTheirPlace",
                 "Name",
                 0,
                 "ListCustoTyp",
                 {2, 4},
                 "BtnLeft",
                 {"Name"},
                 {"Reference", "Instance", "Port"},
                 "Name",
                 0},
        // The first chosen type stays, with a warning; the other selected types move.
        MoveCase{"TheFirstChosenTypeStays",
                 "Name",
                 0,
                 "ListCustoTyp",
                 {0, 1, 3},
                 "BtnLeft",
                 {"Name"},
                 {"Reference", "RepReference", "Connection"},
                 "Name",
                 1},
        MoveCase{"ADoubleClickOnTheFirstChosenTypeWarns",
                 "Name",
                 0,
                 "ListCustoTyp",
                 {0},
                 nullptr,
                 {"Name"},
                 kDefaultTypes,
                 "Name",
                 1},
        MoveCase{"TheFirstChosenTypeIsWhicheverComesFirst",
                 "Name",
                 0x24,
                 "ListCustoTyp",
                 {0},
                 nullptr,
                 {"Name"},
                 {"RepReference", "Connection"},
                 "Name",
                 1}),
    CaseName{});

TEST_F(SavePageTest, TheFirstChosenTypeAloneCannotBeRemovedButADoubleClickOnItWarns) {
    // Nothing is stored beforehand, so the page opens with the default types.
    ASSERT_TRUE(OpenPage());
    zelbench::Select(Widget("ListCustoTyp"), 0);
    EXPECT_FALSE(IsSensitive("BtnLeft"));
    // Pressing a button that is not sensitive throws instead of doing nothing, so a test cannot
    // press one by mistake.
    EXPECT_THROW(zelbench::Click(Widget("BtnLeft")), zelbench::ActionError);
    EXPECT_THAT(zelbench::Boxes(), IsEmpty());

    // The double-click does not depend on the button, so it still reaches the refusal: one
    // warning, an unchanged list, and no line left selected.
    zelbench::Activate(Widget("ListCustoTyp"), 0);
    EXPECT_EQ(zelbench::TakeBoxes().size(), 1u);
    EXPECT_EQ(Lines("ListCustoTyp"), TypeTexts(kDefaultTypes));
    EXPECT_THAT(Selection("ListCustoTyp"), IsEmpty());
}

TEST_F(SavePageTest, WithoutAnApplicationFrameTheFirstChosenTypeStaysSilently) {
    ASSERT_TRUE(OpenPage());
    // Done after the page has opened, so only the warning has to do without the frame.
    zelbench::SetApplicationFrameAvailable(false);
    zelbench::Select(Widget("ListCustoTyp"), {0, 2});
    zelbench::Click(Widget("BtnLeft"));
    EXPECT_THAT(zelbench::Boxes(), IsEmpty());
    EXPECT_EQ(Lines("ListCustoTyp"), TypeTexts({"Reference", "Instance", "Port", "Connection"}));
}

TEST_F(SavePageTest, MovedLinesStaySelectedWhereTheyLanded) {
    StorePreference(kColumns, std::string("Name"));
    ASSERT_TRUE(OpenPage());
    zelbench::Select(Widget("ListCol"), {0, 1});
    zelbench::Click(Widget("BtnRight"));
    EXPECT_THAT(Selection("ListCustoCol"), ElementsAre(1, 2));
    EXPECT_THAT(Selection("ListCol"), IsEmpty());
    // The new selection governs the buttons: the block can go up but not down.
    EXPECT_TRUE(IsSensitive("UpBtn"));
    EXPECT_FALSE(IsSensitive("DownBtn"));

    zelbench::Click(Widget("BtnLeft"));
    EXPECT_THAT(Selection("ListCol"), ElementsAre(0, 1));
    EXPECT_EQ(Lines("ListCol"), ColumnTexts(ColumnsBut(kPlainColumns, {"Name"})));
}

TEST_F(SavePageTest, EachMoveTracesItsWrites) {
    StorePreference(kColumns, std::string("Name"));
    ASSERT_TRUE(OpenPage());
    // Discards what opening the page has traced, so that only the move is compared.
    zelbench::ClearTraces();
    zelbench::Activate(Widget("ListCol"), 0);
    // Columns first, then types: each kind is written after its transfer.
    EXPECT_THAT(zelbench::Traces(),
                ElementsAre("--> ZELPLMColumnSaveChooserDlg::Apply", "<-- ZELPLMColumnSaveChooserDlg::Apply",
                            "--> ZELPLMColumnSaveChooserDlg::Apply",
                            "<-- ZELPLMColumnSaveChooserDlg::Apply"));
}

// Chosen columns move as a block by one line; a button that would move past an end cannot be pressed.
struct BlockCase {
    const char* name;
    std::vector<int> selected;
    const char* button;
    Keys order;
    // Where the moved lines are afterwards: each selected position shifted by one in the direction
    // of the button.
    std::vector<int> selectedAfter;
    bool upAfter, downAfter;
};

void PrintTo(const BlockCase& c, std::ostream* out) {
    *out << c.name;
}

class BlockMoveTest : public SavePageTest, public ::testing::WithParamInterface<BlockCase> {};

// Five columns at positions 0 to 4; the positions in the cases below refer to this order.
const Keys kFive{"Modification", "Lock", "Name", "Version", "Maturity"};

// Writes the keys in the form of the stored preference, so {"Name", "Lock"} becomes "Name&Lock".
// The separator is put before every key but the first, and an empty list gives an empty string.
std::string Joined(const Keys& keys) {
    std::string joined;
    for (const std::string& key : keys)
        joined += (joined.empty() ? "" : "&") + key;
    return joined;
}

TEST_P(BlockMoveTest, KeepsTheBlockTogetherAndInsideTheList) {
    const BlockCase& c = GetParam();
    StorePreference(kColumns, Joined(kFive));
    ASSERT_TRUE(OpenPage());
    zelbench::Select(Widget("ListCustoCol"), c.selected);
    zelbench::Click(Widget(c.button));

    EXPECT_EQ(Lines("ListCustoCol"), ColumnTexts(c.order));
    EXPECT_EQ(Selection("ListCustoCol"), c.selectedAfter);
    // A move up or down is stored at once too, in the new order.
    EXPECT_EQ(Preference(kColumns), SettingValue(Joined(c.order)));
    EXPECT_EQ(IsSensitive("UpBtn"), c.upAfter);
    EXPECT_EQ(IsSensitive("DownBtn"), c.downAfter);
    // Each button that is now off must refuse the press and leave the order as it was. Cases that
    // end with both buttons on skip this part.
    for (const char* button : {"UpBtn", "DownBtn"}) {
        if (IsSensitive(button)) continue;
        EXPECT_THROW(zelbench::Click(Widget(button)), zelbench::ActionError) << button;
        EXPECT_EQ(Lines("ListCustoCol"), ColumnTexts(c.order)) << button;
    }
}

// SeparateLinesUp and SeparateLinesDown reach the same order from different selections: Lock and
// Version going up past their neighbours swap the same pairs as Modification and Name going down.
// They differ in the selection left behind, {0, 2} or {1, 3}, and so in whether Up stays usable.
// Lines that are not adjacent keep their distance, each changing places with its own neighbour.
INSTANTIATE_TEST_SUITE_P(Blocks, BlockMoveTest,
                         ::testing::Values(BlockCase{"OneLineUp",
                                                     {2},
                                                     "UpBtn",
                                                     {"Modification", "Name", "Lock", "Version", "Maturity"},
                                                     {1},
                                                     true,
                                                     true},
                                           BlockCase{"ABlockUpToTheTop",
                                                     {1, 2},
                                                     "UpBtn",
                                                     {"Lock", "Name", "Modification", "Version", "Maturity"},
                                                     {0, 1},
                                                     false,
                                                     true},
                                           BlockCase{"ABlockDownToTheBottom",
                                                     {2, 3},
                                                     "DownBtn",
                                                     {"Modification", "Lock", "Maturity", "Name", "Version"},
                                                     {3, 4},
                                                     true,
                                                     false},
                                           BlockCase{"SeparateLinesUp",
                                                     {1, 3},
                                                     "UpBtn",
                                                     {"Lock", "Modification", "Version", "Name", "Maturity"},
                                                     {0, 2},
                                                     false,
                                                     true},
                                           BlockCase{"SeparateLinesDown",
                                                     {0, 2},
                                                     "DownBtn",
                                                     {"Lock", "Modification", "Version", "Name", "Maturity"},
                                                     {1, 3},
                                                     true,
                                                     true},
                                           BlockCase{"OneLineDownToTheBottom",
                                                     {3},
                                                     "DownBtn",
                                                     {"Modification", "Lock", "Name", "Maturity", "Version"},
                                                     {4},
                                                     true,
                                                     false}),
                         CaseName{});

} // namespace
} // namespace savepage
