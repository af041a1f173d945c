// The full save page without save options: what a refresh shows of the stored preferences, what the
// exclude option and the default button write, which buttons a person can press, and how the save editor's
// OK, Cancel and Reset reach the preferences.
#include "SavePageHarness.h"

#include "TestFiles.h"
#include "ZELIUserSettings.h"
#include "zelbench/Dialog.h"
#include "zelbench/Save.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace savepage {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using zelbench::SettingValue;

// Wraps the literal in a std::string first, so the expected value is certain to be a text setting
// and the choice of constructor is not left to a bare char pointer.
SettingValue Text(const char* text) {
    return SettingValue(std::string(text));
}

// As a mask these are the bits 1, 2, 4, 16 and 32, together 0x37. The one type left out,
// RepInstance, is bit 8.
const Keys kDefaultTypes{"Reference", "Instance", "RepReference", "Port", "Connection"};

TEST_F(SavePageTest, ALoadOfEmptyPreferencesShowsTheDefaultsAndWritesNothing) {
    ASSERT_TRUE(OpenPage());
    EXPECT_EQ(Lines("ListCustoCol"), ColumnTexts(kPlainColumns));
    EXPECT_THAT(Lines("ListCol"), IsEmpty());
    EXPECT_EQ(Lines("ListCustoTyp"), TypeTexts(kDefaultTypes));
    EXPECT_EQ(Lines("ListTyp"), TypeTexts({"RepInstance"}));
    EXPECT_FALSE(IsChecked("ExcludeChkBtn"));

    // OpenPage has already loaded the page once, as the lists above show. This second load has to
    // leave the preferences just as untouched.
    editor_->RefreshEditor();
    EXPECT_THAT(Storage().TakeWrites(), IsEmpty());
    // The three preferences must still be unset, not merely equal to the defaults shown: a value
    // written here would be taken as the person's own choice and hide a later administrator value.
    for (int index : {kExclude, kColumns, kTypes})
        EXPECT_EQ(Preference(index), SettingValue()) << index;
}

// One stored mask and the types it should put in the chosen list; the test works out the available
// list from these.
struct TypeMaskCase {
    const char* name;
    int stored;
    Keys chosen;
};

// GoogleTest finds this overload through the namespace of the struct and prints the case name in
// its messages; without it a failing case would be shown as raw bytes.
void PrintTo(const TypeMaskCase& c, std::ostream* out) {
    *out << c.name;
}

class TypeMaskTest : public SavePageTest, public ::testing::WithParamInterface<TypeMaskCase> {};

TEST_P(TypeMaskTest, ShowsTheTypesOfTheStoredMaskInTableOrder) {
    const TypeMaskCase& c = GetParam();
    StorePreference(kTypes, c.stored);
    ASSERT_TRUE(OpenPage());
    EXPECT_EQ(Lines("ListCustoTyp"), TypeTexts(c.chosen));
    Keys available;
    // Walks the whole type table instead of listing the remainder by hand, so the expected
    // available types are in table order, whatever was chosen.
    for (const std::string& type : kTypeKeys)
        if (std::find(c.chosen.begin(), c.chosen.end(), type) == c.chosen.end()) available.push_back(type);
    EXPECT_EQ(Lines("ListTyp"), TypeTexts(available));
    EXPECT_THAT(Storage().TakeWrites(), IsEmpty());
}

// Bits follow the table, so 0x21 is 1 + 32, its first and last types. Six types use the bits up to
// 32. 64 is past them: alone it chooses nothing, and because the mask is not zero the defaults do
// not step in either; 64 | 2 leaves just Instance. -1 has every bit set and still chooses nothing,
// so a negative mask must be dealt with before its bits are tested.
INSTANTIATE_TEST_SUITE_P(Masks, TypeMaskTest,
                         ::testing::Values(TypeMaskCase{"ZeroIsTheDefault", 0, kDefaultTypes},
                                           TypeMaskCase{"Every", 63, kTypeKeys},
                                           TypeMaskCase{"RepInstanceAlone", 8, {"RepInstance"}},
                                           TypeMaskCase{"TwoApart", 0x21, {"Reference", "Connection"}},
                                           TypeMaskCase{"BitsPastTheTableOnly", 64, {}},
                                           TypeMaskCase{"BitsPastTheTableIgnored", 64 | 2, {"Instance"}},
                                           TypeMaskCase{"NegativeChoosesNone", -1, {}}),
                         CaseName{});

// A stored column string is shown as it is, and the next write (here the exclude option's) stores it back.
struct ColumnStringCase {
    const char* name;
    const char* stored;
    // Display texts, not keys, because an unknown key or an empty token has no entry in the column
    // table to look up.
    std::vector<std::string> shown;
    Keys available;
    // Kept apart from the stored string because the two can differ: a separator at the very end is
    // not written back.
    const char* written;
};

void PrintTo(const ColumnStringCase& c, std::ostream* out) {
    *out << c.name;
}

class ColumnStringTest : public SavePageTest, public ::testing::WithParamInterface<ColumnStringCase> {};

TEST_P(ColumnStringTest, IsShownAsStoredAndWrittenBack) {
    const ColumnStringCase& c = GetParam();
    StorePreference(kColumns, std::string(c.stored));
    ASSERT_TRUE(OpenPage());
    EXPECT_EQ(Lines("ListCustoCol"), c.shown);
    EXPECT_EQ(Lines("ListCol"), ColumnTexts(c.available));
    // The click changes only the exclude option, yet the page writes the column string along with
    // it, rebuilt from the lines of the list. That makes it a round trip of the columns without
    // touching them.
    zelbench::Click(Widget("ExcludeChkBtn"));
    EXPECT_EQ(Preference(kColumns), Text(c.written));
}

// In "&Name&&Lock&" each separator ends a token, giving "", "Name", "" and "Lock"; the last one
// adds no fifth line, so joining the lines gives "&Name&&Lock". A lone "&" is one empty line,
// which joins to an empty string. A duplicate stays twice in the chosen list, while its column is
// missing once from the available ones.
INSTANTIATE_TEST_SUITE_P(
    Strings, ColumnStringTest,
    ::testing::Values(ColumnStringCase{"InTheUsersOrder", "Comment&Name&Modification",
                                       ColumnTexts({"Comment", "Name", "Modification"}),
                                       ColumnsBut(kPlainColumns, {"Comment", "Name", "Modification"}),
                                       "Comment&Name&Modification"},
                      // Without the collab-space option the column is not offered, but a stored one stays.
                      ColumnStringCase{"OutsideTheOptions", "Name&CollabSpace",
                                       ColumnTexts({"Name", "CollabSpace"}),
                                       ColumnsBut(kPlainColumns, {"Name"}), "Name&CollabSpace"},
                      ColumnStringCase{"Duplicates", "Lock&Name&Lock", ColumnTexts({"Lock", "Name", "Lock"}),
                                       ColumnsBut(kPlainColumns, {"Lock", "Name"}), "Lock&Name&Lock"},
                      // A key of no column (a later host's, say) shows as itself and is kept.
                      ColumnStringCase{"UnknownKey",
                                       "Name&Colour&Lock",
                                       {"Name", "Colour", "Lock"},
                                       ColumnsBut(kPlainColumns, {"Name", "Lock"}),
                                       "Name&Colour&Lock"},
                      ColumnStringCase{"EmptyTokens",
                                       "&Name&&Lock&",
                                       {"", "Name", "", "Lock"},
                                       ColumnsBut(kPlainColumns, {"Name", "Lock"}),
                                       "&Name&&Lock"},
                      ColumnStringCase{"OneSeparator", "&", {""}, kPlainColumns, ""}),
    CaseName{});

TEST_F(SavePageTest, AnEmptiedColumnListIsStoredEmptyAndLoadsAsTheDefaults) {
    StorePreference(kColumns, std::string("Name"));
    ASSERT_TRUE(OpenPage());
    // Activating a line is a double-click: on a chosen line it takes the column out of the list
    // and stores the shorter list at once.
    zelbench::Activate(Widget("ListCustoCol"), 0);
    EXPECT_THAT(Lines("ListCustoCol"), IsEmpty());
    EXPECT_EQ(Preference(kColumns), Text(""));
    // The preference now holds an empty text, which is not the same as being unset, but a load
    // treats both alike and fills the list with the default columns.
    editor_->RefreshEditor();
    EXPECT_EQ(Lines("ListCustoCol"), ColumnTexts(kPlainColumns));
}

struct ExcludeCase {
    const char* name;
    // A SettingValue and not an int, so that the cases can also cover an unset preference and one
    // of the wrong type.
    SettingValue stored;
    bool checked;
};

void PrintTo(const ExcludeCase& c, std::ostream* out) {
    *out << c.name;
}

class ExcludeTest : public SavePageTest, public ::testing::WithParamInterface<ExcludeCase> {};

TEST_P(ExcludeTest, IsSetOnlyByAStoredOneAndWritesEachClick) {
    const ExcludeCase& c = GetParam();
    StorePreference(kExclude, c.stored);
    ASSERT_TRUE(OpenPage());
    EXPECT_EQ(IsChecked("ExcludeChkBtn"), c.checked);
    // Each click stores the new state of the button as 0 or 1, not a change to the stored number.
    // A stored 2 shows unchecked, so the first click writes 1 and the second 0; a stored 1 gives 0
    // and then 1.
    zelbench::Click(Widget("ExcludeChkBtn"));
    EXPECT_EQ(Preference(kExclude), SettingValue(c.checked ? 0 : 1));
    zelbench::Click(Widget("ExcludeChkBtn"));
    EXPECT_EQ(Preference(kExclude), SettingValue(c.checked ? 1 : 0));
}

// The comparison is with the integer 1 exactly: other nonzero numbers leave the button unchecked,
// and so does the text "1".
INSTANTIATE_TEST_SUITE_P(Values, ExcludeTest,
                         ::testing::Values(ExcludeCase{"Unset", SettingValue(), false},
                                           ExcludeCase{"Zero", SettingValue(0), false},
                                           ExcludeCase{"One", SettingValue(1), true},
                                           ExcludeCase{"Two", SettingValue(2), false},
                                           ExcludeCase{"MinusOne", SettingValue(-1), false},
                                           ExcludeCase{"AText", Text("1"), false}),
                         CaseName{});

TEST_F(SavePageTest, ARefreshThatReadsZeroLeavesASetExcludeOption) {
    StorePreference(kExclude, 1);
    ASSERT_TRUE(OpenPage());
    // Stored behind the page's back, so the button can learn of the zero only through the refresh
    // that follows.
    StorePreference(kExclude, 0);
    editor_->RefreshEditor();
    EXPECT_TRUE(IsChecked("ExcludeChkBtn"));
}

TEST_F(SavePageTest, TheDefaultButtonRestoresWhatEmptyPreferencesShow) {
    // Starts away from the defaults in each list: the columns include a key the table does not
    // know, and the mask is 2 | 8, so a type outside the defaults is chosen. The button has to
    // drop both.
    StoreChoice("Comment&Colour&Name", TypeMask({"Instance", "RepInstance"}));
    ASSERT_TRUE(OpenPage());
    ASSERT_TRUE(IsSensitive("BtnClear"));
    zelbench::Click(Widget("BtnClear"));

    EXPECT_EQ(Lines("ListCustoCol"), ColumnTexts(kPlainColumns));
    EXPECT_THAT(Lines("ListCol"), IsEmpty());
    EXPECT_EQ(Lines("ListCustoTyp"), TypeTexts(kDefaultTypes));
    EXPECT_EQ(Lines("ListTyp"), TypeTexts({"RepInstance"}));
    // Unlike a load of empty preferences, the button writes the defaults out: all the column keys
    // in table order, the mask 0x37 and a zero for the exclude option, which had no value before.
    EXPECT_EQ(Preference(kColumns),
              Text("Modification&Lock&Name&Version&MinorVersion&Maturity&Type&Comment"));
    EXPECT_EQ(Preference(kTypes), SettingValue(0x37));
    EXPECT_EQ(Preference(kExclude), SettingValue(0));
    EXPECT_FALSE(IsSensitive("BtnClear")) << "nothing left to restore";
}

// Sensitivity is computed before the available lists lose the chosen lines: directly after a load of the
// defaults the default button still counts the columns that Build offered.
TEST_F(SavePageTest, DirectlyAfterALoadTheDefaultButtonReflectsTheListsBeforeTheyShrank) {
    ASSERT_TRUE(OpenPage());
    EXPECT_TRUE(IsSensitive("BtnClear"));
    // Selecting a line makes the page work out the buttons again, now with no column left in the
    // available list. The selection moves no line, so the changed answer comes from the timing
    // alone.
    zelbench::Select(Widget("ListCustoTyp"), 1);
    EXPECT_FALSE(IsSensitive("BtnClear"));
}

// Each case: the stored preferences, what a person selects, and which buttons can then be pressed.
struct SensitivityCase {
    const char* name;
    // An empty string stands for the default columns and a types value of 0 for the default types,
    // so a case with both starts from the defaults.
    const char* columns;
    int types;
    const char* list; // null: nothing selected after the load
    // Zero-based positions in the list, several for a multiple selection.
    std::vector<int> lines;
    bool right, left, up, down, clear;
};

void PrintTo(const SensitivityCase& c, std::ostream* out) {
    *out << c.name;
}

class SensitivityTest : public SavePageTest, public ::testing::WithParamInterface<SensitivityCase> {};

TEST_P(SensitivityTest, FollowsTheSelection) {
    const SensitivityCase& c = GetParam();
    StoreChoice(c.columns, c.types);
    ASSERT_TRUE(OpenPage());
    // With no list given, nothing is selected, and the expectations describe the buttons just as
    // the load left them.
    if (c.list) zelbench::Select(Widget(c.list), c.lines);
    EXPECT_EQ(IsSensitive("BtnRight"), c.right);
    EXPECT_EQ(IsSensitive("BtnLeft"), c.left);
    EXPECT_EQ(IsSensitive("UpBtn"), c.up);
    EXPECT_EQ(IsSensitive("DownBtn"), c.down);
    EXPECT_EQ(IsSensitive("BtnClear"), c.clear);
}

// Three chosen columns are the fewest that give a first, an inner and a last line, and they leave
// five columns available.
constexpr const char* kThree = "Modification&Lock&Name";

INSTANTIATE_TEST_SUITE_P(
    Rules, SensitivityTest,
    ::testing::Values(
        // name, columns, types, list, lines: right, left, up, down, default
        SensitivityCase{"NothingSelected", kThree, 0, nullptr, {}, false, false, false, false, true},
        SensitivityCase{"AnAvailableColumn", kThree, 0, "ListCol", {0}, true, false, false, false, true},
        SensitivityCase{"AvailableColumns", kThree, 0, "ListCol", {0, 2}, true, false, false, false, true},
        SensitivityCase{"AnAvailableType", kThree, 0, "ListTyp", {0}, true, false, false, false, true},
        SensitivityCase{"AChosenColumnInside", kThree, 0, "ListCustoCol", {1}, false, true, true, true, true},
        SensitivityCase{
            "TheFirstChosenColumn", kThree, 0, "ListCustoCol", {0}, false, true, false, true, true},
        SensitivityCase{
            "TheLastChosenColumn", kThree, 0, "ListCustoCol", {2}, false, true, true, false, true},
        SensitivityCase{"BothEnds", kThree, 0, "ListCustoCol", {0, 2}, false, true, false, false, true},
        SensitivityCase{
            "TheOnlyChosenColumn", "Name", 0, "ListCustoCol", {0}, false, true, false, false, true},
        SensitivityCase{
            "TheFirstChosenTypeAlone", kThree, 0, "ListCustoTyp", {0}, false, false, false, false, true},
        SensitivityCase{"TheFirstChosenTypeAndAnother",
                        kThree,
                        0,
                        "ListCustoTyp",
                        {0, 3},
                        false,
                        true,
                        false,
                        false,
                        true},
        SensitivityCase{"AnotherChosenType", kThree, 0, "ListCustoTyp", {1}, false, true, false, false, true},
        SensitivityCase{
            "TheDefaultsWithAChosenType", "", 0, "ListCustoTyp", {1}, false, true, false, false, false},
        SensitivityCase{
            "TheDefaultsWithTheLastAvailableType", "", 0, "ListTyp", {0}, true, false, false, false, false},
        SensitivityCase{
            "EveryColumnButTwoTypesAvailable", "", 0x17, "ListTyp", {0}, true, false, false, false, true},
        SensitivityCase{"NoTypeChosen", "", -1, "ListTyp", {5}, true, false, false, false, true}),
    CaseName{});

TEST_F(SavePageTest, ASelectionInOneListClearsTheOtherThree) {
    StoreChoice(kThree, 0x13);
    ASSERT_TRUE(OpenPage());
    const std::vector<std::string> lists{"ListCol", "ListCustoCol", "ListTyp", "ListCustoTyp"};
    for (const std::string& first : lists)
        for (const std::string& second : lists) {
            if (first == second) continue;
            zelbench::Select(Widget(first), 1);
            zelbench::Select(Widget(second), 0);
            // Checks all four lists after every ordered pair, so a stale selection is noticed in
            // the first list and in the two that were not touched.
            for (const std::string& list : lists)
                EXPECT_EQ(Selection(list).size(), list == second ? 1u : 0u)
                    << list << " after selecting in " << first << " then in " << second;
        }
    EXPECT_THAT(Storage().TakeWrites(), IsEmpty()) << "selecting writes nothing";
}

// The host keeps the save preferences in "HXNPropagate", which the save editor marks when it is made.
TEST_F(SavePageTest, CancelBringsBackThePreferencesOfTheEditorsCreation) {
    // Stored before the page is opened, so that the mark the editor sets when it is made already
    // includes these values and Cancel has something to return to.
    StorePreference(kExclude, 1);
    StoreChoice("Name&Lock", 3);
    ASSERT_TRUE(OpenPage());
    zelbench::Click(Widget("ExcludeChkBtn"));
    zelbench::Activate(Widget("ListCustoCol"), 1);
    zelbench::Activate(Widget("ListTyp"), 0);
    ASSERT_EQ(Preference(kColumns), Text("Name"));
    ASSERT_EQ(Preference(kTypes), SettingValue(7));

    editor_->CancelEditor();
    EXPECT_EQ(Preference(kExclude), SettingValue(1));
    EXPECT_EQ(Preference(kColumns), Text("Name&Lock"));
    EXPECT_EQ(Preference(kTypes), SettingValue(3));
    // Cancel is checked on the preferences first; the refresh then loads the restored values into
    // the page.
    editor_->RefreshEditor();
    EXPECT_TRUE(IsChecked("ExcludeChkBtn"));
    EXPECT_EQ(Lines("ListCustoCol"), ColumnTexts({"Name", "Lock"}));
    EXPECT_EQ(Lines("ListCustoTyp"), TypeTexts({"Reference", "Instance"}));
}

TEST_F(SavePageTest, ResetBringsTheAdministratorValues) {
    Storage().SetAdminValue(KeyOf(kExclude), 1);
    Storage().SetAdminValue(KeyOf(kColumns), std::string("Comment&Name"));
    // The person's own values win over the administrator's while they exist, as the list shows
    // once the page is open. The types have no administrator value.
    StoreChoice("Lock", 3);
    ASSERT_TRUE(OpenPage());
    ASSERT_EQ(Lines("ListCustoCol"), ColumnTexts({"Lock"}));
    // The default button writes all three preferences, so the reset has a personal value to
    // discard for each, including the exclude option.
    zelbench::Click(Widget("BtnClear"));

    editor_->ResetEditorToAdminValues();
    editor_->RefreshEditor();
    EXPECT_EQ(Preference(kExclude), SettingValue(1));
    EXPECT_EQ(Preference(kColumns), Text("Comment&Name"));
    // With the personal value gone and no administrator value behind it, the preference is unset
    // again, and the page shows the default types.
    EXPECT_EQ(Preference(kTypes), SettingValue()) << "no administrator value";
    EXPECT_TRUE(IsChecked("ExcludeChkBtn"));
    EXPECT_EQ(Lines("ListCustoCol"), ColumnTexts({"Comment", "Name"}));
    EXPECT_EQ(Lines("ListCustoTyp"), TypeTexts(kDefaultTypes));
}

TEST_F(SavePageTest, OKMakesThePreferencesPermanent) {
    ASSERT_TRUE(OpenPage());
    // Removes Modification, the first column. This one change is all the person does before OK.
    zelbench::Activate(Widget("ListCustoCol"), 0);
    editor_->CommitEditor();
    // Opens the stores afresh, so the checks below read what OK made permanent and not values
    // still held from the session.
    ReopenStores();
    EXPECT_EQ(Preference(kColumns), Text("Lock&Name&Version&MinorVersion&Maturity&Type&Comment"));
    // The types were never touched, but the column change wrote the mask as shown, and OK saved
    // it. Saved is asked here rather than Preference to tell a value kept in the store from one
    // that is merely in effect.
    EXPECT_EQ(Storage().Saved(KeyOf(kTypes)), SettingValue(0x37));
    EXPECT_EQ(Storage().Saved(KeyOf(kExclude)), SettingValue())
        << "the exclude option, left at its default, keeps following the administrator";
}

TEST_F(SavePageTest, AnAdministratorLockKeepsThePreference) {
    Storage().SetAdminValue(KeyOf(kColumns), std::string("Name"));
    Storage().Lock(KeyOf(kColumns));
    ASSERT_TRUE(OpenPage());
    ASSERT_EQ(Lines("ListCustoCol"), ColumnTexts({"Name"}));
    // A column added by double-click goes to the end of the chosen list, not to its place in the
    // table, hence Name before Modification.
    zelbench::Activate(Widget("ListCol"), 0);
    EXPECT_EQ(Lines("ListCustoCol"), ColumnTexts({"Name", "Modification"})) << "the page shows the change";
    EXPECT_EQ(Preference(kColumns), Text("Name")) << "the host refused it";
    // The page keeps showing the refused change until a load reads the preference again.
    editor_->RefreshEditor();
    EXPECT_EQ(Lines("ListCustoCol"), ColumnTexts({"Name"}));
}

// Two columns that share a display text: the one further down the table is the one found and stored.
TEST_F(SavePageTest, ColumnsSharingATextResolveToTheLaterOne) {
    // Set before the page is opened, since the page takes its column texts from the catalogs. In
    // this fixture Version and MinorVersion both read "Revision".
    zelbench::SetResourceDir(ZEL_FIXTURE_DIR);
    StorePreference(kColumns, std::string("Version&Name"));
    ASSERT_TRUE(OpenPage());
    EXPECT_EQ(Lines("ListCustoCol"), (std::vector<std::string>{"Revision", "Name"}));
    // Makes the page write its columns, which turns each shown text back into a key; "Revision"
    // comes out as MinorVersion although Version was stored.
    zelbench::Click(Widget("ExcludeChkBtn"));
    EXPECT_EQ(Preference(kColumns), Text("MinorVersion&Name"));
    EXPECT_THAT(Lines("ListCol"), ElementsAre("Modified", "Lock", "Maturity", "Type", "Comment"))
        << "both columns of that text count as chosen";
}

// A later host's catalog names column keys that this table lacks: one of them with the separator in its
// heading, two with the same heading. Their lines show the headings, and every write stores their keys.
// A person's change: the line of that text in the list, selected and the button pressed (no button: a
// double-click on it).
struct Change {
    const char* list;
    // The line is found by its text, so a case does not depend on where earlier changes have moved
    // it. Where two lines share a text, the first is used.
    const char* line;
    const char* button;
};

class LaterHostTest : public SavePageTest {
protected:
    // Builds a resource folder of its own from the shipped catalogs, because SetResourceDir points
    // the host at one folder. It must be done before a test opens the page.
    void SetUp() override {
        SavePageTest::SetUp();
        const std::string shipped = ZEL_SOURCE_DIR "/resources/catalogs/";
        // Writing a file does not create its folder, so this has to come first.
        std::filesystem::create_directory(resources_.File("catalogs"));
        zeltest::WriteFile(resources_.File("catalogs/ZELPLMColumnSaveChooserDlg.catalog"),
                           zeltest::ReadFile(shipped + "ZELPLMColumnSaveChooserDlg.catalog"));
        // Adds the extra headings after the shipped ones. "Notes & remarks" contains the separator
        // of the stored string: written as a heading instead of its key Description, it would be
        // split in two by the next load.
        zeltest::WriteFile(resources_.File("catalogs/ZELPLMListFrm.catalog"),
                           zeltest::ReadFile(shipped + "ZELPLMListFrm.catalog") +
                               "Owner = Responsible\nDescription = Notes & remarks\nManager = Responsible\n");
        zelbench::SetResourceDir(resources_.Path());
    }

    void Make(const Change& change) {
        const std::vector<std::string> lines = Lines(change.list);
        const auto found = std::find(lines.begin(), lines.end(), change.line);
        // A failed ASSERT leaves only this helper, not the test that called it; it also keeps the
        // past-the-end position from being used as a line below.
        ASSERT_NE(found, lines.end()) << change.line << " in " << change.list;
        const int line = static_cast<int>(found - lines.begin());
        if (change.button) {
            // Selection comes first because the buttons act on the selected lines and can be
            // pressed only when the selection allows it.
            zelbench::Select(Widget(change.list), line);
            zelbench::Click(Widget(change.button));
        } else {
            zelbench::Activate(Widget(change.list), line);
        }
    }

    // OK, and the options dialog opened again in the host's next session.
    void Reopen() {
        // The order matters: OK saves the changes, the editor is released while its stores are
        // still open, and only then are the stores reopened and a new page built. Nothing the old
        // page remembered can help the new one.
        editor_->CommitEditor();
        ReleaseEditor();
        ReopenStores();
        ASSERT_TRUE(OpenPage());
    }

    // Lives as long as the test, since the host reads its catalogs from here each time a page is
    // built.
    zeltest::TempFolder resources_;
};

// The stored string survives two loads and two changes byte for byte.
struct LaterKeysCase {
    const char* name;
    Change first;
    std::vector<std::string> shownBetween;
    const char* storedBetween;
    // Has to undo the first change exactly, as the test then expects the original string again.
    Change second;
};

void PrintTo(const LaterKeysCase& c, std::ostream* out) {
    *out << c.name;
}

class LaterKeysTest : public LaterHostTest, public ::testing::WithParamInterface<LaterKeysCase> {};

TEST_P(LaterKeysTest, KeepTheirKeysThroughLoadsAndChanges) {
    const LaterKeysCase& c = GetParam();
    const char* stored = "Owner&Lock&Description";
    const std::vector<std::string> shown{"Responsible", "Lock", "Notes & remarks"};
    StorePreference(kColumns, std::string(stored));
    ASSERT_TRUE(OpenPage());
    ASSERT_EQ(Lines("ListCustoCol"), shown);

    // For the move, "Owner&Lock&Description" becomes "Owner&Description&Lock" and the second
    // change turns it back. The stored keys are checked right after each change and the headings
    // after the reopening.
    Make(c.first);
    EXPECT_EQ(Preference(kColumns), Text(c.storedBetween));
    Reopen();
    EXPECT_EQ(Lines("ListCustoCol"), c.shownBetween);

    Make(c.second);
    EXPECT_EQ(Preference(kColumns), Text(stored));
    Reopen();
    EXPECT_EQ(Lines("ListCustoCol"), shown);
    EXPECT_EQ(Preference(kColumns), Text(stored));
    // No type preference was stored at the start; the column changes wrote the default mask along
    // with the columns.
    EXPECT_EQ(Preference(kTypes), SettingValue(0x37)) << "the types as they were shown";
}

INSTANTIATE_TEST_SUITE_P(Changes, LaterKeysTest,
                         ::testing::Values(LaterKeysCase{"MovedUpThenDown",
                                                         {"ListCustoCol", "Notes & remarks", "UpBtn"},
                                                         {"Responsible", "Notes & remarks", "Lock"},
                                                         "Owner&Description&Lock",
                                                         {"ListCustoCol", "Notes & remarks", "DownBtn"}},
                                           LaterKeysCase{"AnotherColumnAddedThenRemoved",
                                                         {"ListCol", "Name", nullptr},
                                                         {"Responsible", "Lock", "Notes & remarks", "Name"},
                                                         "Owner&Lock&Description&Name",
                                                         {"ListCustoCol", "Name", nullptr}}),
                         CaseName{});

// Lines of the same heading cannot be told apart: they keep the keys they were loaded with in their order.
TEST_F(LaterHostTest, KeysOfTheSameHeadingKeepTheirOrder) {
    StorePreference(kColumns, std::string("Manager&Lock&Owner"));
    ASSERT_TRUE(OpenPage());
    ASSERT_EQ(Lines("ListCustoCol"), (std::vector<std::string>{"Responsible", "Lock", "Responsible"}));
    // The lines become Lock, Responsible, Responsible. A lookup by heading would give both
    // Responsible lines the same key; handing out the loaded keys in order gives Manager to the
    // first and Owner to the second, so neither is lost.
    Make({"ListCustoCol", "Lock", "UpBtn"});
    EXPECT_EQ(Preference(kColumns), Text("Lock&Manager&Owner"));
}

} // namespace
} // namespace savepage
