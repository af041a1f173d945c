// Lines and selections of combos and selector lists, editors' lines and spinners' shown values.
#include "HostTest.h"
#include "ZELDlgCombo.h"
#include "ZELDlgEditor.h"
#include "ZELDlgFrame.h"
#include "ZELDlgSelectorList.h"
#include "ZELDlgSpinner.h"
#include "zelbench/Dialog.h"

#include <gtest/gtest.h>

namespace {

class LineListTest : public zeltest::HostTest {
protected:
    // The base set-up runs first, so the frame is made in a host that is already prepared.
    void SetUp() override {
        HostTest::SetUp();
        frame = zelbench::NewOptionsFrame();
    }

    ZELDlgFrame* frame = nullptr;
};

// Reads every line by index from 0 and expects S_OK for each, so the reported count and the
// readable lines must agree.
std::vector<std::string> Lines(const ZELDlgLineList* lines) {
    std::vector<std::string> texts;
    for (int i = 0; i < lines->GetLineCount(); ++i) {
        ZELUnicodeString text;
        EXPECT_EQ(lines->GetLine(text, i), S_OK);
        texts.push_back(text.ConvertToUTF8());
    }
    return texts;
}

// Also checks that GetSelect reports as many indexes as GetSelectCount announced, zero included.
std::vector<int> Selection(const ZELDlgLineList* lines) {
    std::vector<int> selected(lines->GetSelectCount());
    EXPECT_EQ(lines->GetSelect(selected.data(), static_cast<int>(selected.size())), lines->GetSelectCount());
    return selected;
}

TEST_F(LineListTest, ComboSelectsItsFirstLineWhenItGainsOneWithNothingSelected) {
    auto* combo = new ZELDlgCombo(frame, "Cmb", 0);
    EXPECT_EQ(combo->GetSelect(), -1);
    combo->SetLine("first", -1, ZELDlgDataAdd);
    EXPECT_EQ(combo->GetSelect(), 0);
    combo->SetLine("second", -1, ZELDlgDataAdd);
    // Selects "second" at index 1, so that the insertion at 0 has to move the selection to 2.
    combo->SetSelect(1, 0);
    // Inserting before the selection keeps the selected text selected.
    combo->SetLine("zeroth", 0, ZELDlgDataAdd);
    EXPECT_EQ(combo->GetSelect(), 2);

    combo->ClearLine();
    EXPECT_EQ(combo->GetLineCount(), 0);
    EXPECT_EQ(combo->GetSelectCount(), 0);
    const ZELUnicodeString several[] = {"x", "y"};
    // Adding several lines at once to an emptied combo selects the first of them, 0, not the last
    // one added.
    combo->SetLine(several, 2, -1, ZELDlgDataAdd);
    EXPECT_EQ(Lines(combo), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(combo->GetSelect(), 0);
}

// Unlike a combo, a selector list stays without a selection when it gains lines, and GetSelect
// then answers -1.
TEST_F(LineListTest, SelectorListSelectsNothingByItself) {
    auto* list = new ZELDlgSelectorList(frame, "List", 0);
    list->SetLine("a", -1, ZELDlgDataAdd);
    list->SetLine("b", -1, ZELDlgDataAdd);
    EXPECT_EQ(list->GetSelectCount(), 0);
    EXPECT_EQ(list->GetSelect(), -1);
}

// One row of the edit table: the change to make, the result it must return, and the lines and
// selected indexes that must follow. A failing edit expects the starting lines and selection back.
struct LineEdit {
    const char* name;
    std::function<HRESULT(ZELDlgSelectorList*)> edit;
    HRESULT result;
    std::vector<std::string> lines;
    std::vector<int> selection;
};

TEST_F(LineListTest, LineEditsKeepTheSelectionOnItsLines) {
    // Every case starts from lines a b c d with b and d selected.
    const std::vector<LineEdit> cases = {
        {"append",
         [](ZELDlgSelectorList* l) { return l->SetLine("e", -1, ZELDlgDataAdd); },
         S_OK,
         {"a", "b", "c", "d", "e"},
         {1, 3}},
        {"insert at 0",
         [](ZELDlgSelectorList* l) { return l->SetLine("z", 0, ZELDlgDataAdd); },
         S_OK,
         {"z", "a", "b", "c", "d"},
         {2, 4}},
        {"insert in the middle",
         [](ZELDlgSelectorList* l) { return l->SetLine("m", 2, ZELDlgDataAdd); },
         S_OK,
         {"a", "b", "m", "c", "d"},
         {1, 4}},
        {"insert past the end appends",
         [](ZELDlgSelectorList* l) { return l->SetLine("p", 99, ZELDlgDataAdd); },
         S_OK,
         {"a", "b", "c", "d", "p"},
         {1, 3}},
        {"another mode changes nothing",
         [](ZELDlgSelectorList* l) { return l->SetLine("q", -1, 32); },
         E_INVALIDARG,
         {"a", "b", "c", "d"},
         {1, 3}},
        {"remove a selected line",
         [](ZELDlgSelectorList* l) { return l->ClearLine(1); },
         S_OK,
         {"a", "c", "d"},
         {2}},
        {"remove an unselected line",
         [](ZELDlgSelectorList* l) { return l->ClearLine(0); },
         S_OK,
         {"b", "c", "d"},
         {0, 2}},
        {"remove a missing line",
         [](ZELDlgSelectorList* l) { return l->ClearLine(4); },
         E_FAIL,
         {"a", "b", "c", "d"},
         {1, 3}},
        {"select by texts",
         [](ZELDlgSelectorList* l) {
             // Texts without a matching line are skipped, and the new selection replaces b and d:
             // "c" and "a" give 0 and 2.
             const ZELUnicodeString texts[] = {"c", "nowhere", "a"};
             l->SetSelect(texts, 3, 0);
             return S_OK;
         },
         S_OK,
         {"a", "b", "c", "d"},
         {0, 2}},
        {"select indices, missing ones skipped",
         [](ZELDlgSelectorList* l) {
             // Index 7 is skipped, the repeated 3 counts once, and the result comes back in line
             // order as 0, 3.
             const int indices[] = {3, 7, 0, 3};
             l->SetSelect(indices, 4, 0);
             return S_OK;
         },
         S_OK,
         {"a", "b", "c", "d"},
         {0, 3}},
        {"select one line",
         [](ZELDlgSelectorList* l) { return l->SetSelect(2, 0); },
         S_OK,
         {"a", "b", "c", "d"},
         {2}},
        {"select a missing line",
         [](ZELDlgSelectorList* l) { return l->SetSelect(4, 0); },
         E_FAIL,
         {"a", "b", "c", "d"},
         {1, 3}},
        {"clear the selection",
         [](ZELDlgSelectorList* l) {
             l->ClearSelect();
             return S_OK;
         },
         S_OK,
         {"a", "b", "c", "d"},
         {}},
    };
    for (const LineEdit& c : cases) {
        SCOPED_TRACE(c.name);
        auto* list = new ZELDlgSelectorList(frame, "List", 0);
        for (const char* line : {"a", "b", "c", "d"})
            list->SetLine(line, -1, ZELDlgDataAdd);
        const int selected[] = {1, 3};
        // Puts b and d into the selection before the edit, which gives each row something to keep,
        // move or lose.
        list->SetSelect(selected, 2, 0);
        EXPECT_EQ(c.edit(list), c.result);
        EXPECT_EQ(Lines(list), c.lines);
        EXPECT_EQ(Selection(list), c.selection);
        // Each row makes a list of the same name in the one shared frame, so the old list goes
        // before the next is created.
        delete list;
    }
}

TEST_F(LineListTest, GetLineOfAMissingLineFailsWithAnEmptyText) {
    auto* combo = new ZELDlgCombo(frame, "Cmb", 0);
    combo->SetLine("only", -1, ZELDlgDataAdd);
    // With a single line, -1 and 1 are the nearest missing indexes on either side.
    for (int index : {-1, 1, 5}) {
        ZELUnicodeString text("stale");
        EXPECT_EQ(combo->GetLine(text, index), E_FAIL);
        // The output is cleared on failure, so a caller that ignores the result does not go on
        // with the old text.
        EXPECT_TRUE(text.IsEmpty());
    }
    combo->ClearLine();
    ZELUnicodeString text("stale");
    // After ClearLine nothing is selected, so GetSelect passes an index that has no line, and
    // GetLine must refuse it.
    EXPECT_EQ(combo->GetLine(text, combo->GetSelect()), E_FAIL);
    EXPECT_TRUE(text.IsEmpty());
}

// The count is the number of line breaks plus one, so a trailing break opens another, empty line:
// "one\ntwo\n" has 3. Empty text is the exception, with 0.
TEST_F(LineListTest, EditorCountsTheLinesOfItsText) {
    auto* editor = new ZELDlgEditor(frame, "Edit", 0);
    const std::vector<std::pair<const char*, int>> cases = {
        {"", 0}, {"one", 1}, {"one\ntwo", 2}, {"one\ntwo\n", 3}, {"\n", 2}};
    for (const auto& [text, lines] : cases) {
        editor->SetText(text, 0);
        EXPECT_EQ(editor->GetLineCount(), lines) << '"' << text << '"';
    }
}

// A format is used only when it suits one floating-point value. Those with %s, %d, %n, two
// conversions or none fall back to the plain number, because printf would misread the argument or
// look for one that is not there. An escaped percent sign is accepted: 2.25 with "%5.1f %%" is a
// tie rounded to the even digit, 2.2, then padded to five characters.
TEST_F(LineListTest, SpinnerShowsItsValueThroughASafeFormat) {
    auto* spinner = new ZELDlgSpinner(frame, "Spin", 0);
    const std::vector<std::tuple<const char*, float, const char*>> cases = {{"%4.0f", 1000.0f, "1000"},
                                                                            {"%4.0f", 5.0f, "   5"},
                                                                            {"%.2f", 1.5f, "1.50"},
                                                                            {"%g", 150.5f, "150.5"},
                                                                            {"", 3.0f, "3"},
                                                                            {"%s", 3.0f, "3"},
                                                                            {"%d", 7.0f, "7"},
                                                                            {"%f%f", 2.0f, "2"},
                                                                            {"%n", 4.0f, "4"},
                                                                            {"%5.1f %%", 2.25f, "  2.2 %"}};
    for (const auto& [format, value, shown] : cases) {
        spinner->SetFormat(format);
        spinner->SetCurrentValue(value, 0);
        EXPECT_EQ(spinner->GetFormattedValue().Str(), shown) << format;
    }
}

} // namespace
