// The record of what a widget shows: the kind that each toolkit class has, under the one name that scripts
// and the browser read, and the state read into the record.
#include "HostTest.h"
#include "RecordingPage.h"

#include "ZELDlgCheckButton.h"
#include "ZELDlgCombo.h"
#include "ZELDlgDialog.h"
#include "ZELDlgEditor.h"
#include "ZELDlgLabel.h"
#include "ZELDlgLock.h"
#include "ZELDlgNotify.h"
#include "ZELDlgPushButton.h"
#include "ZELDlgRadioButton.h"
#include "ZELDlgSelectorList.h"
#include "ZELDlgSpinner.h"
#include "ZELDlgToolsOptionsFrame.h"
#include "ZELImmTypeChooseFrame.h"
#include "ZELVidCtlLineEditor.h"
#include "zelbench/WidgetView.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

using zelbench::WidgetKind;

struct KindCase {
    WidgetKind kind;
    std::function<ZELDialog*(ZELDialog* page)> make;
};

class WidgetViewTest : public zeltest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        page = new RecordingPage(zelbench::NewOptionsFrame(), "Page");
    }

    RecordingPage* page = nullptr;
};

TEST_F(WidgetViewTest, EveryToolkitClassHasItsKindNamedAsItsClass) {
    const KindCase cases[] = {
        {WidgetKind::Frame, [](ZELDialog* p) { return new ZELDlgFrame(p, "W", 0); }},
        {WidgetKind::ToolsOptionsFrame,
         [](ZELDialog* p) { return new ZELDlgToolsOptionsFrame(p, "W", "", 0); }},
        {WidgetKind::ZELImmTypeChooseFrame,
         [](ZELDialog* p) { return new ZELImmTypeChooseFrame(p, "W", 0, nullptr, 0, 0); }},
        {WidgetKind::Label, [](ZELDialog* p) { return new ZELDlgLabel(p, "W", 0); }},
        {WidgetKind::PushButton, [](ZELDialog* p) { return new ZELDlgPushButton(p, "W", 0); }},
        {WidgetKind::CheckButton, [](ZELDialog* p) { return new ZELDlgCheckButton(p, "W", 0); }},
        {WidgetKind::RadioButton, [](ZELDialog* p) { return new ZELDlgRadioButton(p, "W", 0); }},
        {WidgetKind::Lock, [](ZELDialog* p) { return new ZELDlgLock(p, "W", ZELSettingInfo{}, 0); }},
        {WidgetKind::Editor, [](ZELDialog* p) { return new ZELDlgEditor(p, "W", 0); }},
        {WidgetKind::ZELVidCtlLineEditor, [](ZELDialog* p) { return new ZELVidCtlLineEditor(p, "W", 0); }},
        {WidgetKind::Spinner, [](ZELDialog* p) { return new ZELDlgSpinner(p, "W", 0); }},
        {WidgetKind::Combo, [](ZELDialog* p) { return new ZELDlgCombo(p, "W", 0); }},
        {WidgetKind::SelectorList, [](ZELDialog* p) { return new ZELDlgSelectorList(p, "W", 0); }},
        {WidgetKind::Window, [](ZELDialog* p) { return new ZELDlgWindow(p, "W", 0); }},
        {WidgetKind::Dialog, [](ZELDialog* p) { return new ZELDlgDialog(p, "W", 0); }},
        {WidgetKind::Notify, [](ZELDialog* p) { return new ZELDlgNotify(p, "W", 0); }},
    };
    for (const KindCase& c : cases) {
        const ZELDialog* widget = c.make(page);
        SCOPED_TRACE(zelbench::KindOf(widget));
        EXPECT_EQ(zelbench::KindOfWidget(widget), c.kind);
        EXPECT_EQ(zelbench::KindName(c.kind), zelbench::KindOf(widget));
        EXPECT_EQ(zelbench::ViewOf(*widget).kind, c.kind);
    }
}

TEST_F(WidgetViewTest, APageClassHasItsToolkitBasesKindAndKeepsItsClassName) {
    const zelbench::WidgetView view = zelbench::ViewOf(*page);
    EXPECT_EQ(view.kind, WidgetKind::Frame);
    EXPECT_EQ(view.className, "RecordingPage");
    EXPECT_TRUE(zelbench::IsFrame(view.kind));
    EXPECT_EQ(zelbench::KindOfWidget(nullptr), WidgetKind::Widget);
    EXPECT_EQ(zelbench::KindOfWidget(new ZELDialog(page, "Bare", 0)), WidgetKind::Widget);
}

TEST_F(WidgetViewTest, TheRecordHoldsWhatTheWidgetShows) {
    auto* check = new ZELDlgCheckButton(page, "Chk", 0);
    check->SetState(ZELDlgChecked, 0);
    check->SetGridConstraints(1, 2, 3, 1, 0);
    auto* spinner = new ZELDlgSpinner(page, "Spin", 0);
    spinner->SetRange(0.0f, 10.0f, 5, 1);
    spinner->SetFormat("%.1f");
    spinner->SetCurrentValue(4.0f, 0);
    spinner->SetSensitivity(ZELDlgInsensitive);
    auto* list = new ZELDlgSelectorList(page, "List", 0);
    for (const char* line : {"a", "b", "c"})
        list->SetLine(line, -1, ZELDlgDataAdd);
    const int selected[] = {0, 2};
    list->SetSelect(selected, 2, 0);
    list->SetVisibility(ZELDlgHide);
    auto* editor = new ZELDlgEditor(page, "Edit", 0);
    editor->SetText(ZELUnicodeString("typed"), 0);

    const zelbench::WidgetView view = zelbench::ViewOf(*page);
    ASSERT_EQ(view.children.size(), 4u);
    const zelbench::WidgetView& c = view.children[0];
    EXPECT_TRUE(c.checked);
    EXPECT_EQ(c.state, ZELDlgChecked);
    ASSERT_TRUE(c.grid.has_value());
    EXPECT_EQ(std::tuple(c.grid->row, c.grid->column, c.grid->width), std::tuple(1, 2, 3));
    const zelbench::WidgetView& s = view.children[1];
    EXPECT_EQ(s.value, 4.0f);
    EXPECT_EQ(s.format, "%.1f");
    EXPECT_EQ(s.formatted, "4.0");
    ASSERT_TRUE(s.range.has_value());
    EXPECT_EQ(std::tuple(s.range->minimum, s.range->maximum, s.range->steps), std::tuple(0.0f, 10.0f, 5));
    EXPECT_FALSE(s.sensitive);
    const zelbench::WidgetView& l = view.children[2];
    EXPECT_EQ(l.lines, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(l.selection, (std::vector<int>{0, 2}));
    EXPECT_FALSE(l.visible);
    EXPECT_EQ(view.children[3].text, "typed");
    EXPECT_TRUE(zelbench::ViewOf(*page, false).children.empty());
}

} // namespace
