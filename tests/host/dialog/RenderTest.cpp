// The text picture of a small page, compared with its golden file.
#include "Golden.h"
#include "HostTest.h"
#include "RecordingPage.h"

#include "ZELDlgCheckButton.h"
#include "ZELDlgCombo.h"
#include "ZELDlgDialog.h"
#include "ZELDlgEditor.h"
#include "ZELDlgLabel.h"
#include "ZELDlgNotify.h"
#include "ZELDlgPushButton.h"
#include "ZELDlgRadioButton.h"
#include "ZELDlgSelectorList.h"
#include "ZELDlgSpinner.h"
#include "ZELDlgToolsOptionsFrame.h"

#include <gtest/gtest.h>

namespace {

// Builds one page with many kinds of widget and compares its text picture with expected text.
// SetUp points the host at the fixture resources before the page exists, because widgets without a
// title of their own take it from there. One test draws the whole host against a golden file, the
// other a single subtree against a literal, so a change in the drawing format has to be carried
// into both.
class RenderTest : public zeltest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        zelbench::SetResourceDir(ZEL_SOURCE_DIR "/tests/host/dialog/fixtures");
    }
};

// Created out of grid order on purpose: the picture follows rows and columns.
RecordingPage* BuildSmallPage() {
    auto* page = new RecordingPage(zelbench::NewOptionsFrame(), "SmallPage", "DlgTestBase");
    auto* second = new ZELDlgToolsOptionsFrame(page, "Later", "", 1);
    // Row 1, though created before the section in row 0.
    second->SetGridConstraints(1, 0, 1, 1, 30);
    auto* section = new ZELDlgToolsOptionsFrame(page, "Section", "I_CheckOut", 0);
    section->SetGridConstraints(0, 0, 1, 1, 30);
    ZELDlgFrame* inner = section->GetOptionsFrame();

    auto* spinner = new ZELDlgSpinner(inner, "WarningSpinner", 0x40000);
    spinner->SetGridConstraints(1, 0, 1, 1, 30);
    spinner->SetRange(0.0f, 10000.0f, 100, 1);
    spinner->SetFormat("%4.0f");
    spinner->SetCurrentValue(1000.0f, 0);
    // Value and sensitivity are independent here: code sets 1000 and then greys the spinner out.
    spinner->SetSensitivity(ZELDlgInsensitive);
    auto* check = new ZELDlgCheckButton(inner, "Alpha", 0);
    check->SetGridConstraints(0, 0, 2, 1, 30);
    check->SetState(ZELDlgChecked, 0);

    auto* radios = new ZELDlgFrame(inner, "Radios", 0xc0001);
    radios->SetGridConstraints(2, 0, 4, 1, 30);
    auto* second_radio = new ZELDlgRadioButton(radios, "Beta", 0);
    // Created before Indent but placed in column 1, so the picture shows it after Indent in column
    // 0.
    second_radio->SetGridConstraints(0, 1, 1, 1, 30);
    auto* indent = new ZELDlgLabel(radios, "Indent", 0);
    indent->SetGridConstraints(0, 0, 1, 1, 30);
    indent->SetTitle("  ");
    auto* hidden = new ZELDlgRadioButton(radios, "Hidden", 0);
    hidden->SetGridConstraints(1, 1, 1, 1, 30);
    hidden->SetVisibility(ZELDlgHide);
    // Checked while hidden: the picture lists hidden widgets as well and marks both states.
    hidden->SetState(ZELDlgChecked, 0);

    auto* heading = new ZELDlgEditor(second->GetOptionsFrame(), "Heading", 0xc080000);
    heading->SetGridConstraints(0, 1, 1, 1, 30);
    // The text holds quotes and a line break, so the golden picture also covers how these are
    // written.
    heading->SetText("Two \"quoted\"\nlines", 0);
    auto* combo = new ZELDlgCombo(second->GetOptionsFrame(), "Choice", 0x40000);
    combo->SetGridConstraints(0, 0, 1, 1, 30);
    combo->SetLine("HXN", -1, ZELDlgDataAdd);
    combo->SetLine("Other", -1, ZELDlgDataAdd);
    auto* list = new ZELDlgSelectorList(second->GetOptionsFrame(), "Columns", 0x40000);
    // The list and the button below get no grid constraints, unlike their neighbours.
    list->SetLine("Name", -1, ZELDlgDataAdd);
    list->SetLine("Version", -1, ZELDlgDataAdd);
    // Index 1 is "Version", since rows count from 0; the second argument keeps the selection
    // silent.
    list->SetSelect(1, 0);
    new ZELDlgPushButton(second->GetOptionsFrame(), "BtnClear", 0);

    // The dialog and the box have the page as parent but are windows of their own; only the
    // picture of the whole host is compared with them present.
    auto* dialog = new ZELDlgDialog(page, "AddAttribute", 0x8040201);
    new ZELDlgLabel(dialog, "lblAtt", 0);
    auto* box = new ZELDlgNotify(page, "RestartORVELL", 0x8000200);
    box->DisplayBlocked("Restart.", "Restart needed");
    return page;
}

TEST_F(RenderTest, SmallPageMatchesItsGoldenPicture) {
    BuildSmallPage();
    zeltest::ExpectMatchesGolden(zelbench::Render(), ZEL_GOLDEN_DIR "/small_page.render");
}

TEST_F(RenderTest, RenderOfOneWidgetShowsItsSubtreeOnly) {
    RecordingPage* page = BuildSmallPage();
    const std::string section = zelbench::Render(zelbench::Find(page, "Radios"));
    // The constraints 2, 0, 4, 1 appear as [2,0 4x1], and a span of 1 by 1 is left out, as in
    // [0,0]. Children are indented by two blanks. Beta's title comes from the page's resource,
    // while Hidden has none and shows no quotes.
    EXPECT_EQ(section, "Frame Radios [2,0 4x1]\n"
                       "  Label Indent \"  \" [0,0]\n"
                       "  RadioButton Beta \"Beta from the base page\" [0,1] unchecked\n"
                       "  RadioButton Hidden [1,1] checked hidden\n");
}

} // namespace
