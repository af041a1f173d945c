// Controls laid out from their style files: the children of the variant, their places, texts and
// published properties, the events bound to the control's handlers, and the lines that cannot be read.
#include "FakeControl.h"
#include "HostTest.h"
#include "ZELDlgFrame.h"
#include "ZELSYPIntrospectableAdapter.h"
#include "ZELVidCtlLineEditor.h"
#include "ZELVidCtlView.h"
#include "zelbench/Diagnostics.h"
#include "zelbench/Dialog.h"
#include "zelbench/Styled.h"
#include "zelbench/WidgetIdentity.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Each test lays out at most one control at a time through Create and then looks at its view by
// child name, by rendering or by the diagnostics collected on the way.
class StyleLayoutTest : public zeltest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // Clears the calls and the pending action that an earlier test in the same process may
        // have left, and must come before a control is made.
        UseFakeControl();
        zelbench::SetResourceDir(ZEL_FIXTURE_DIR);
        page_ = zelbench::NewOptionsFrame();
    }
    void TearDown() override {
        // The fixture owns one reference. A test that makes its control without Create has to
        // release it itself.
        if (control_) control_->Release();
        HostTest::TearDown();
        // Counted after the base class has cleaned up too, so a control still held by then fails
        // the test that leaked it.
        EXPECT_EQ(FakeControl::Alive(), 0);
    }

    // A control of the style, laid out in the page.
    ZELVidCtl* Create(const std::string& style) {
        // Set before the construction, because the constructor of FakeControl reads it.
        FakeControl::NextStyle() = style;
        if (control_) control_->Release();
        control_ = zelbench::CreateStyledControl("FakeControl", page_);
        // A function that returns a value cannot use ASSERT_NE, so this only records the failure;
        // the callers assert on the result before they go on.
        EXPECT_NE(control_, nullptr);
        return control_;
    }
    ZELDialog* Child(const char* name) const { return zelbench::StyledChild(control_, name); }
    // Gives the names in child order. A control without a view gives an empty list as well, so a
    // test that expects no children checks the view separately.
    std::vector<std::string> ChildNames() const {
        std::vector<std::string> names;
        ZELDialog* view = zelbench::StyledView(control_);
        for (int i = 0; view && i < view->GetChildCount(); ++i)
            names.push_back(view->GetChild(i)->GetName().Str());
        return names;
    }
    static std::vector<std::string> Reported() {
        std::vector<std::string> lines;
        for (const zelbench::Diagnostic& d : zelbench::Diagnostics())
            lines.push_back(std::to_string(d.line) + ": " + d.message);
        return lines;
    }

    ZELDlgFrame* page_ = nullptr;
    ZELVidCtl* control_ = nullptr;
};

TEST_F(StyleLayoutTest, LaysOutTheChildrenOfTheVariant) {
    // Set before Create, since the layout reads the property; a later change shows only after the
    // control announces it.
    FakeControl::Caption() = "Hello";
    ASSERT_NE(Create("Fake.ZELSYPStyle"), nullptr);
    EXPECT_THAT(Reported(), IsEmpty());
    EXPECT_THAT(ChildNames(), ElementsAre("CaptionLbl", "TextEdt", "PressBtn", "SecondBtn"));
    // The one caption reaches two children, as the title of the label and as the help of the
    // editor, while the editor's own text stays empty. The escaped quotes belong to the title of
    // "PressBtn".
    EXPECT_EQ(zelbench::Render(zelbench::StyledView(control_)),
              "ZELVidCtlView FakeControl\n"
              "  Label CaptionLbl \"Hello\" [0,0] help=\"The caption\"\n"
              "  ZELVidCtlLineEditor TextEdt [0,1 2x1] text=\"\" help=\"Hello\"\n"
              "  PushButton PressBtn \"Press \\\"here\\\"\" [1,0]\n"
              "  PushButton SecondBtn \"Second\" [1,1 1x2]\n");
    ZELDlgGridConstraints grid;
    ASSERT_TRUE(Child("CaptionLbl")->GetGridConstraints(grid));
    EXPECT_EQ(grid.justification, 122ul);
    EXPECT_EQ(Child("TextEdt")->GetVisibleTextWidth(), 12);
    EXPECT_EQ(Child("NoSuchChild"), nullptr);
    EXPECT_EQ(zelbench::ShortHelp(page_), "") << "only a styled control's children have one";
}

// The style has no "Main", so the children come from "Plain". Taking the second variant is normal
// and must leave no diagnostic.
TEST_F(StyleLayoutTest, FallsBackOnTheSecondVariant) {
    ASSERT_NE(Create("FallbackOnly.ZELSYPStyle"), nullptr);
    EXPECT_THAT(ChildNames(), ElementsAre("OnlyLbl"));
    EXPECT_THAT(Reported(), IsEmpty());
}

TEST_F(StyleLayoutTest, WithoutItsStyleOrVariantAControlHasNoChildren) {
    // Three ways to get no children: a style with neither variant, a style that does not exist,
    // and a name that leads out of the style folder, which is refused although it names the style
    // the other tests use.
    for (const char* style : {"NoVariant.ZELSYPStyle", "Missing.ZELSYPStyle", "../styles/Fake.ZELSYPStyle"}) {
        SCOPED_TRACE(style);
        ASSERT_NE(Create(style), nullptr);
        // The view exists even then, which shows that the empty list below comes from a view
        // without children.
        EXPECT_NE(zelbench::StyledView(control_), nullptr);
        EXPECT_THAT(ChildNames(), IsEmpty());
    }
    // The reports pile up over the three rounds of the loop, so there is one for each style, in
    // the order of the loop.
    EXPECT_THAT(Reported(),
                ElementsAre("0: no variant \"Main\" nor \"Plain\"; the control FakeControl has no children",
                            HasSubstr("no style \"Missing.ZELSYPStyle\" here"),
                            HasSubstr("no style \"../styles/Fake.ZELSYPStyle\" here")));
}

// A bad line costs only itself: reading goes on behind it, and the good children before and after
// still appear.
TEST_F(StyleLayoutTest, SkipsTheLinesItCannotRead) {
    ASSERT_NE(Create("Broken.ZELSYPStyle"), nullptr);
    EXPECT_THAT(ChildNames(), ElementsAre("GoodLbl", "Tail"));
    EXPECT_EQ(Child("GoodLbl")->GetTitle().ConvertToUTF8(), "Good");
    EXPECT_THAT(
        Reported(),
        ElementsAre(
            "2: a child outside a variant (a \"variant NAME\" line comes first); line skipped",
            "5: expected \"variant NAME\"; line skipped", "6: expected \"variant NAME\"; line skipped",
            "7: expected \"variant NAME\" or a child: label, editor or button, then its name; line skipped",
            HasSubstr("8: the label needs a name"), HasSubstr("9: the label needs a name"),
            "10: \"GoodLbl\" is already a child at line 4; line skipped",
            HasSubstr("11: a label has no attribute \"colour\""),
            "12: \"title\" takes a quoted text or @PROPERTY, not Hello; line skipped",
            "13: \"chars\" takes a whole number from 0, not \"-3\"; line skipped",
            "14: \"chars\" takes a whole number from 0, not \"many\"; line skipped",
            HasSubstr("15: an editor has no attribute \"title\""),
            HasSubstr("16: \"pressed\" takes the name of an event handler"),
            "17: the quoted text of \"title\" does not end; line skipped", HasSubstr("18: unknown escape"),
            "19: a blank must follow the quoted text of \"title\"; line skipped",
            "20: \"title\" needs a value (title=...); line skipped",
            "21: \"@not/name\" is not a property name; line skipped",
            "23: variant \"Main\" already begins at line 3; line skipped",
            "24: a child outside a variant (a \"variant NAME\" line comes first); line skipped"));
}

// An unknown name in a binding costs the binding, not the child: all three children are laid out.
// An unpublished property is reported in the same words as one that does not exist.
TEST_F(StyleLayoutTest, ReportsPropertiesAndHandlersTheClassDoesNotHave) {
    ASSERT_NE(Create("Unknowns.ZELSYPStyle"), nullptr);
    EXPECT_THAT(ChildNames(), ElementsAre("ShownLbl", "SecretLbl", "Btn"));
    EXPECT_EQ(Child("SecretLbl")->GetTitle().ConvertToUTF8(), "") << "an unpublished property is not shown";
    EXPECT_THAT(
        Reported(),
        ElementsAre("2: the class FakeControl publishes no property \"NoSuchProperty\"; it is not shown",
                    "3: the class FakeControl publishes no property \"Secret\"; it is not shown",
                    "4: the class FakeControl has no event handler \"NoSuchHandler\" for the control; the "
                    "event goes nowhere"));
    // The button was laid out without a handler, so the click has to pass without reaching the
    // control.
    zelbench::Click(Child("Btn"));
    EXPECT_THAT(FakeControl::Calls(), IsEmpty());
}

TEST_F(StyleLayoutTest, ReadsAPropertyAgainWhenTheControlAsks) {
    FakeControl::Caption() = "Hello";
    ASSERT_NE(Create("Fake.ZELSYPStyle"), nullptr);
    FakeControl::Caption() = "Changed";
    ZELSYPIntrospectableAdapter* adapter = control_->GetIntrospectableAdapter();
    ASSERT_NE(adapter, nullptr);

    // The second argument decides whether the value is read again: with 0 the label keeps "Hello"
    // although the property already gives "Changed".
    adapter->DispatchModifyProperty("Caption", 0);
    EXPECT_EQ(Child("CaptionLbl")->GetTitle().ConvertToUTF8(), "Hello") << "announced only";
    adapter->DispatchModifyProperty("Other", 1);
    // One announcement updates both children bound to the property, the label's title and the
    // editor's help. The label's own help is a literal in the style and stays.
    adapter->DispatchModifyProperty("Caption", 1);
    EXPECT_EQ(Child("CaptionLbl")->GetTitle().ConvertToUTF8(), "Changed");
    EXPECT_EQ(zelbench::ShortHelp(Child("TextEdt")), "Changed");
    EXPECT_EQ(zelbench::ShortHelp(Child("CaptionLbl")), "The caption") << "a written text stays";

    // The bench records each announcement, including the one with 0 and the one for "Other", a
    // property FakeControl does not have.
    std::vector<std::string> changes;
    for (const zelbench::PropertyChange& c : zelbench::PropertyChanges())
        changes.push_back(c.className + " " + c.property + " " + std::to_string(c.reread));
    EXPECT_THAT(changes,
                ElementsAre("FakeControl Caption 0", "FakeControl Other 1", "FakeControl Caption 1"));
}

TEST_F(StyleLayoutTest, BindsTheEventsToTheControlsHandlers) {
    ASSERT_NE(Create("Fake.ZELSYPStyle"), nullptr);
    zelbench::Type(Child("TextEdt"), "typed");
    zelbench::Click(Child("SecondBtn"));
    EXPECT_THAT(FakeControl::Calls(), IsEmpty()) << "typing and an unbound button reach no handler";

    zelbench::Click(Child("PressBtn"));
    zelbench::FinishEditing(Child("TextEdt"));
    // Nothing was typed since the edit before, yet this one is delivered too. With the press and
    // the direct dispatch below that makes four calls.
    zelbench::FinishEditing(Child("TextEdt"));
    // Calls the handler by name without a widget, so the sender recorded as calls[3] is the
    // control itself.
    ASSERT_TRUE(zelbench::DispatchStyledHandler(control_, "OnPressedCB"));
    // Asserted, not just expected, because the lines below index the list up to 3.
    ASSERT_EQ(FakeControl::Calls().size(), 4u);
    const std::vector<FakeControl::Call>& calls = FakeControl::Calls();
    EXPECT_EQ(calls[0].handler, "OnPressedCB");
    EXPECT_EQ(calls[0].sender, static_cast<ZELCommand*>(Child("PressBtn")));
    EXPECT_EQ(calls[1].handler, "OnFinishedCB");
    EXPECT_EQ(calls[1].sender, static_cast<ZELCommand*>(Child("TextEdt")));
    EXPECT_EQ(calls[2].handler, "OnFinishedCB") << "an unchanged text ends an edit too";
    EXPECT_EQ(calls[3].sender, static_cast<ZELCommand*>(control_));
}

TEST_F(StyleLayoutTest, AViewOfTheControlsOwnGoesWithIt) {
    // Create is not used here, because it would lay the control out in the page and keep it in
    // control_, and TearDown would then release it a second time.
    FakeControl::NextStyle() = "Fake.ZELSYPStyle";
    ZELVidCtl* control = zelbench::CreateStyledControl("FakeControl");
    ASSERT_NE(control, nullptr);
    ZELDialog* view = zelbench::StyledView(control);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(zelbench::FindTopLevel("FakeControl"), view) << "a window of its own";
    // The control already has its view, so asking for a layout under the page gives back the same
    // view and makes no new one.
    EXPECT_EQ(control->LayOut(page_), view) << "laid out once";

    // Released by its own handler, while the view delivers the press: the view goes once that is done.
    FakeControl::DuringNextCall() = [](FakeControl& pressed) { pressed.Release(); };
    // Found through the view, as Child looks in control_, which is null in this test.
    zelbench::Click(zelbench::Find(view, "PressBtn"));
    EXPECT_EQ(FakeControl::Alive(), 0);
    // The widget behind the pointer has gone by now, so the pointer serves only as something to
    // ask about; 0 means that no such widget is known.
    EXPECT_EQ(zelbench::WidgetSerial(view), 0ul);
}

TEST_F(StyleLayoutTest, TheLineEditorInsertsAtItsCaretAndEndsEditsWhenTheyEnd) {
    ASSERT_NE(Create("Fake.ZELSYPStyle"), nullptr);
    auto* editor = dynamic_cast<ZELVidCtlLineEditor*>(Child("TextEdt"));
    ASSERT_NE(editor, nullptr);
    editor->SetText("a;");
    // After SetText the caret stands at the end, so "a;" and "b" give "a;b" and not "ba;".
    editor->Insert("b");
    EXPECT_EQ(editor->GetText().ConvertToUTF8(), "a;b");
    EXPECT_THAT(FakeControl::Calls(), IsEmpty()) << "the code's changes end no edit";

    // Finishing an edit needs a visible line editor: a label is refused with an ActionError, and
    // so is the editor itself once it is hidden. Neither attempt may reach the handler.
    EXPECT_THROW(zelbench::FinishEditing(Child("CaptionLbl")), zelbench::ActionError);
    editor->SetVisibility(ZELDlgHide);
    EXPECT_THROW(zelbench::FinishEditing(editor), zelbench::ActionError);
    EXPECT_THAT(FakeControl::Calls(), IsEmpty());
}

TEST_F(StyleLayoutTest, OnlyATweakerIsInitialized) {
    // A plain ZELVidCtl does not derive from ZELVidCtlTweakerint, so there is nothing to
    // initialize; FakeControl does derive from it. The object is on the stack and must not be
    // released.
    ZELVidCtl plain;
    EXPECT_FALSE(zelbench::InitializeStyledControl(&plain));
    ASSERT_NE(Create("Fake.ZELSYPStyle"), nullptr);
    EXPECT_TRUE(zelbench::InitializeStyledControl(control_));
}

} // namespace
