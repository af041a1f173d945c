// The two shapes of the save page, fixed by the save options when the page is made: the columns that the
// options allow, the exclude-only page of the immersive save modes, the page's layout, and what is left of
// the page when a widget cannot be made.
#include "SavePageHarness.h"

#include "AllocationFailures.h"
#include "Golden.h"
#include "ZELDlgToolsOptionsFrame.h"
#include "ZELIUserSettings.h"
#include "zelbench/Diagnostics.h"
#include "zelbench/Dialog.h"
#include "zelbench/ObjectModeler.h"
#include "zelbench/Save.h"
#include "zelbench/Trace.h"
#include "zelbench/WidgetAllocation.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace savepage {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using zeltest::DescendantNames;

// The widgets of each shape in the order the page makes them.
const std::vector<std::string> kExcludeWidgets{"CustoExclude", "OptionsFrame", "ExcludeChkBtn"};
const std::vector<std::string> kListWidgets{
    "CustoResColumn", "OptionsFrame",  "ListFrame",    "LblAvailableCols",
    "ListCol",        "LblCustoCols",  "ListCustoCol", "LblAvailableTypes",
    "ListTyp",        "LblCustoTypes", "ListCustoTyp", "BtnRight",
    "BtnLeft",        "Lbl1",          "UpBtn",        "DownBtn",
    "Lbl2",           "BtnClear"};

std::vector<std::string> FullShape() {
    std::vector<std::string> names = kExcludeWidgets;
    names.insert(names.end(), kListWidgets.begin(), kListWidgets.end());
    return names;
}

struct ColumnOptionsCase {
    const char* name;
    Keys options;
    int mask;
    std::string defaults;
    size_t length;
};

void PrintTo(const ColumnOptionsCase& c, std::ostream* out) {
    *out << c.name;
}

class ColumnOptionsTest : public SavePageTest, public ::testing::WithParamInterface<ColumnOptionsCase> {};

TEST_P(ColumnOptionsTest, DecideTheColumnsAndTheDefaultColumnString) {
    const ColumnOptionsCase& c = GetParam();
    ActivateOptions(c.options);
    ASSERT_TRUE(OpenPage(false));
    // Built, not yet refreshed: every column of the mask is available and nothing is chosen.
    const std::vector<std::string> offered = Lines("ListCol");
    int mask = 0;
    for (size_t bit = 0; bit < kColumnKeys.size(); ++bit)
        if (std::find(offered.begin(), offered.end(), ColumnTexts({kColumnKeys[bit]})[0]) != offered.end())
            mask |= 1 << bit;
    EXPECT_EQ(mask, c.mask);
    EXPECT_THAT(Lines("ListCustoCol"), IsEmpty());
    EXPECT_EQ(Lines("ListTyp"), TypeTexts(kTypeKeys));

    // Empty preferences show the default columns; the next write stores their string.
    editor_->RefreshEditor();
    EXPECT_EQ(Lines("ListCustoCol"), offered);
    EXPECT_THAT(Lines("ListCol"), IsEmpty());
    zelbench::Click(Widget("ExcludeChkBtn"));
    EXPECT_EQ(Preference(kColumns), zelbench::SettingValue(c.defaults));
    EXPECT_EQ(c.defaults.size(), c.length);
}

INSTANTIATE_TEST_SUITE_P(
    Options, ColumnOptionsTest,
    ::testing::Values(
        ColumnOptionsCase{"WithCollabSpace",
                          {"PLM_SaveWithCollabSpace"},
                          511,
                          "Modification&Lock&Name&Version&MinorVersion&Maturity&Type&CollabSpace&Comment",
                          77},
        ColumnOptionsCase{
            "Neither", {}, 383, "Modification&Lock&Name&Version&MinorVersion&Maturity&Type&Comment", 65},
        ColumnOptionsCase{"WithCollabSpaceSingleRevision",
                          {"Save_SingleRevisionColumn", "PLM_SaveWithCollabSpace"},
                          495,
                          "Modification&Lock&Name&Version&Maturity&Type&CollabSpace&Comment",
                          64},
        ColumnOptionsCase{"SingleRevision",
                          {"Save_SingleRevisionColumn"},
                          367,
                          "Modification&Lock&Name&Version&Maturity&Type&Comment",
                          52}),
    CaseName{});

struct ImmersiveCase {
    const char* name;
    Keys options;
};

void PrintTo(const ImmersiveCase& c, std::ostream* out) {
    *out << c.name;
}

class ImmersiveTest : public SavePageTest, public ::testing::WithParamInterface<ImmersiveCase> {};

TEST_P(ImmersiveTest, OffersTheExcludeOptionOnly) {
    ActivateOptions(GetParam().options);
    StorePreference(kExclude, 1);
    StoreChoice("Name", 3);
    ASSERT_TRUE(OpenPage());

    EXPECT_EQ(DescendantNames(page_), kExcludeWidgets);
    EXPECT_TRUE(IsChecked("ExcludeChkBtn"));
    EXPECT_EQ(zelbench::SaveServices().debugHookCalls, 0);
    EXPECT_THAT(zelbench::Traces(), IsEmpty()) << "no list to fill";
    EXPECT_THAT(Storage().TakeWrites(), IsEmpty());

    // Only the exclude option is written; there is nothing to write the lists from.
    zelbench::Click(Widget("ExcludeChkBtn"));
    EXPECT_EQ(Preference(kExclude), zelbench::SettingValue(0));
    EXPECT_THAT(Storage().TakeWrites(), ElementsAre(KeyOf(kExclude)));
    EXPECT_EQ(Preference(kColumns), zelbench::SettingValue(std::string("Name")));
    EXPECT_EQ(Preference(kTypes), zelbench::SettingValue(3));
    EXPECT_THAT(zelbench::Traces(), ElementsAre("--> ZELPLMColumnSaveChooserDlg::Apply"));
}

INSTANTIATE_TEST_SUITE_P(
    Options, ImmersiveTest,
    ::testing::Values(ImmersiveCase{"ImmersiveSave", {"PLM_ImmersiveSave"}},
                      ImmersiveCase{"ImmersiveSaveForZQ", {"PLM_ImmersiveSaveForZQ"}},
                      ImmersiveCase{"NewImmersiveSaveForZQ", {"PLM_NewImmersiveSaveForZQ"}},
                      ImmersiveCase{"ImmersiveWithColumnOptions",
                                    {"PLM_SaveWithCollabSpace", "Save_SingleRevisionColumn",
                                     "PLM_NewImmersiveSaveForZQ"}}),
    CaseName{});

TEST_F(SavePageTest, AnOptionOfAnotherNameChangesNothing) {
    ActivateOptions({"PLM_ImmersiveSaveFor", "plm_immersivesave", "PLM_SaveWithCollabSpaces"});
    ASSERT_TRUE(OpenPage(false));
    EXPECT_EQ(DescendantNames(page_), FullShape());
    EXPECT_EQ(Lines("ListCol"), ColumnTexts(kPlainColumns));
}

// The page as built and refreshed from empty preferences, compared with the reviewed render of its shape.
// ZEL_UPDATE_GOLDEN=1 rewrites the golden files instead.
struct ShapeCase {
    const char* name;
    Keys options;
    const char* golden;
};

void PrintTo(const ShapeCase& c, std::ostream* out) {
    *out << c.name;
}

class ShapeRenderTest : public SavePageTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeRenderTest, MatchesTheReviewedRender) {
    ActivateOptions(GetParam().options);
    ASSERT_TRUE(OpenPage());
    zeltest::ExpectMatchesGolden(zelbench::Render(page_),
                                 ZEL_GOLDEN_DIR "/" + std::string(GetParam().golden));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeRenderTest,
                         ::testing::Values(ShapeCase{"Full", {}, "page-full.render"},
                                           ShapeCase{
                                               "Immersive", {"PLM_ImmersiveSave"}, "page-immersive.render"}),
                         CaseName{});

// What the render leaves out: styles, justifications, the sections' icons, the lists' sizes and the
// grid's resizable columns.
TEST_F(SavePageTest, GivesEachWidgetItsStyleJustificationAndSize) {
    ASSERT_TRUE(OpenPage());
    EXPECT_EQ(page_->GetStyle(), 0xc0001ul);
    const struct {
        const char* name;
        unsigned long style;
        unsigned long justification;
        int visibleWidth, visibleHeight;
    } widgets[] = {
        {"CustoExclude", 1, 30, 0, 0},
        {"ExcludeChkBtn", 0, 30, 0, 0},
        {"CustoResColumn", 1, 30, 0, 0},
        {"ListFrame", 0x40001, 30, 0, 0},
        {"LblAvailableCols", 0, 30, 0, 0},
        {"ListCol", 0x40000, 30, 20, 9},
        {"LblCustoCols", 0, 30, 0, 0},
        {"ListCustoCol", 0x40000, 30, 20, 0},
        {"LblAvailableTypes", 0, 30, 0, 0},
        {"ListTyp", 0x40000, 30, 0, 7},
        {"LblCustoTypes", 0, 30, 0, 0},
        {"ListCustoTyp", 0x40000, 30, 0, 0},
        {"BtnRight", 0, 126, 0, 0},
        {"BtnLeft", 0, 126, 0, 0},
        {"Lbl1", 0, 126, 0, 0},
        {"UpBtn", 0, 126, 0, 0},
        {"DownBtn", 0, 126, 0, 0},
        {"Lbl2", 0, 126, 0, 0},
        {"BtnClear", 0, 126, 0, 0},
    };
    for (const auto& expected : widgets) {
        ZELDialog* widget = Widget(expected.name);
        ASSERT_NE(widget, nullptr) << expected.name;
        EXPECT_EQ(widget->GetStyle(), expected.style) << expected.name;
        ZELDlgGridConstraints grid;
        ASSERT_TRUE(widget->GetGridConstraints(grid)) << expected.name;
        EXPECT_EQ(grid.justification, expected.justification) << expected.name;
        EXPECT_EQ(widget->GetVisibleTextWidth(), expected.visibleWidth) << expected.name;
        EXPECT_EQ(widget->GetVisibleTextHeight(), expected.visibleHeight) << expected.name;
    }
    for (const char* section : {"CustoExclude", "CustoResColumn"}) {
        auto* frame = dynamic_cast<ZELDlgToolsOptionsFrame*>(Widget(section));
        ASSERT_NE(frame, nullptr) << section;
        EXPECT_EQ(frame->GetIconName(), ZELString()) << section;
    }
    ZELDialog* grid = Widget("ListFrame");
    EXPECT_EQ(grid->IsGridColumnResizable(0), 1);
    EXPECT_EQ(grid->IsGridColumnResizable(1), 0);
    EXPECT_EQ(grid->IsGridColumnResizable(2), 1);
}

TEST_F(SavePageTest, TakesItsTextsFromItsOwnResourcesThenFromTheChoosers) {
    ASSERT_TRUE(OpenPage(false));
    EXPECT_EQ(page_->GetResourceFilename(0), ZELString("ZELHXNSaveDlg"));
    EXPECT_EQ(page_->GetResourceFilename(-2), ZELString("ZELHXNSaveDlg"));
    EXPECT_EQ(page_->GetResourceFilename(1), ZELString("ZELPLMColumnSaveChooserDlg"));
    EXPECT_EQ(page_->GetResourceFilename(2), ZELString());
    // Every widget a person sees has a text.
    for (const std::string& name : FullShape()) {
        ZELDialog* widget = Widget(name);
        const bool untitled =
            name == "OptionsFrame" || name == "ListFrame" || name == "Lbl1" || name == "Lbl2";
        if (!untitled) {
            EXPECT_FALSE(widget->GetTitle().IsEmpty()) << name;
        }
    }
    EXPECT_FALSE(page_->GetTitle().IsEmpty());
    for (const zelbench::Diagnostic& diagnostic : zelbench::Diagnostics())
        ADD_FAILURE() << diagnostic.Text();
}

TEST_F(SavePageTest, BuildingFillsTheAvailableTypesBetweenTwoTraceLines) {
    ASSERT_TRUE(OpenPage(false));
    EXPECT_THAT(zelbench::Traces(), ElementsAre("--> ZELPLMColumnSaveChooserDlg::PopulateTypeNames",
                                                "<-- ZELPLMColumnSaveChooserDlg::PopulateTypeNames"));
}

// A widget that cannot be made stops the building: nothing after it is made, placed or connected, and the
// page works with what exists. Only the exclude section may be missing without stopping it. Allocation 0
// is the page itself; the widgets follow in the order of the shape.
struct AllocationCase {
    const char* name;
    Keys options;
    std::vector<std::string> widgets;
};

void PrintTo(const AllocationCase& c, std::ostream* out) {
    *out << c.name;
}

class AllocationFailureTest : public SavePageTest, public ::testing::WithParamInterface<AllocationCase> {};

TEST_P(AllocationFailureTest, LeavesAPageThatWorksWithWhatExists) {
    const AllocationCase& c = GetParam();
    const bool full = c.options.empty();
    for (size_t failing = 1; failing <= c.widgets.size(); ++failing) {
        SCOPED_TRACE("allocation of " + c.widgets[failing - 1] + " fails");
        ReleaseEditor();
        zelbench::ResetHost();
        ReopenStores();
        ActivateOptions(c.options);
        StorePreference(kColumns, std::string("Name&Lock"));

        const bool excludeLeftOut = failing == 1;
        std::vector<std::string> made;
        if (excludeLeftOut)
            made.assign(c.widgets.begin() + kExcludeWidgets.size(), c.widgets.end());
        else
            made.assign(c.widgets.begin(), c.widgets.begin() + static_cast<long>(failing) - 1);

        editor_ = zelbench::CreateEditor("ZELHXNSaveEditor");
        ASSERT_NE(editor_, nullptr);
        ZELDlgFrame* frame = zelbench::NewOptionsFrame();
        zelbench::FailWidgetAllocationAfter(static_cast<long>(failing));
        editor_->BuildEditor(frame);
        zelbench::FailWidgetAllocationAfter(-1);
        page_ = zelbench::Find(frame, kPage);
        ASSERT_NE(page_, nullptr);
        EXPECT_EQ(DescendantNames(page_), made);

        // Placed only when the building went through.
        for (const std::string& name : made) {
            if (name == "OptionsFrame") continue;
            ZELDlgGridConstraints grid;
            EXPECT_EQ(Widget(name)->GetGridConstraints(grid), excludeLeftOut) << name;
        }

        // Without the chosen columns the full shape cannot be read: the host's debug hook hears of it.
        editor_->RefreshEditor();
        EXPECT_EQ(zelbench::SaveServices().debugHookCalls, full && !Widget("ListCustoCol") ? 1 : 0);
        EXPECT_THAT(Storage().TakeWrites(), IsEmpty());

        zelbench::ClearTraces();
        if (Widget("ExcludeChkBtn")) {
            // Connected as soon as it is made; the lists are written only when both chosen lists exist.
            const bool hasChosenLists = Widget("ListCustoCol") && Widget("ListCustoTyp");
            zelbench::Click(Widget("ExcludeChkBtn"));
            EXPECT_EQ(Preference(kExclude), zelbench::SettingValue(1));
            std::vector<std::string> writes{KeyOf(kExclude)};
            std::vector<std::string> traces{"--> ZELPLMColumnSaveChooserDlg::Apply"};
            if (hasChosenLists) {
                writes.insert(writes.end(), {KeyOf(kColumns), KeyOf(kTypes)});
                traces.push_back("<-- ZELPLMColumnSaveChooserDlg::Apply");
            }
            EXPECT_EQ(Storage().TakeWrites(), writes);
            EXPECT_EQ(zelbench::Traces(), traces);
        }
        if (!Widget("ListCustoCol")) continue;
        if (excludeLeftOut) {
            // The rest of the page works, and writes the missing exclude option as -1.
            zelbench::Activate(Widget("ListCustoCol"), 0);
            EXPECT_EQ(Lines("ListCustoCol"), ColumnTexts({"Lock"}));
            EXPECT_EQ(Lines("ListCol"), ColumnTexts(ColumnsBut(kPlainColumns, {"Lock"})));
            EXPECT_EQ(Preference(kExclude), zelbench::SettingValue(-1));
        } else {
            // Nothing is connected to the lists: a double-click moves nothing.
            zelbench::Activate(Widget("ListCustoCol"), 0);
            EXPECT_EQ(Lines("ListCustoCol"), ColumnTexts({"Name", "Lock"}));
            EXPECT_THAT(Storage().TakeWrites(), IsEmpty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, AllocationFailureTest,
                         ::testing::Values(AllocationCase{"Full", {}, FullShape()},
                                           AllocationCase{
                                               "Immersive", {"PLM_ImmersiveSave"}, kExcludeWidgets}),
                         CaseName{});

} // namespace
} // namespace savepage
