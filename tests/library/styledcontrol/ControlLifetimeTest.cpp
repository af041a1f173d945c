// The attributes tweaker when what it relies on is missing or gone: a style without "AttributesEditor",
// a control released while its add-attribute dialog is shown or while its view stays in a page, a view
// destroyed with its page, and a control that the toolkit did not lay out.
#include "StyledControlHarness.h"

#include "ZELDlgFrame.h"
#include "ZELISYPIntrospectable.h"
#include "ZELVidCtl.h"
#include "ZELVidCtlLineEditor.h"
#include "zelbench/Checks.h"
#include "zelbench/Dialog.h"
#include "zelbench/Session.h"
#include "zelbench/Styled.h"
#include "zelbench/WidgetIdentity.h"

#include <gmock/gmock.h>

namespace styledcontrol {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using zelbench::SettingValue;

class MissingEditorTest : public StyledControlTest {
protected:
    // The base SetUp has already laid out a control before the resource folder is switched.
    // CreateControl releases that one and builds another, so the switch has to come before the
    // call or the control would still have its editor.
    void SetUp() override {
        StyledControlTest::SetUp();
        // A style without the editor; the fixture folder has no catalogs, so the texts are empty.
        zelbench::SetResourceDir(ZEL_FIXTURE_DIR);
        ASSERT_NE(CreateControl(), nullptr);
        // A fatal failure in SetUp keeps the test body from running, so the tests below can rely
        // on the editor being absent.
        ASSERT_EQ(Editor(), nullptr);
    }
};

// The reports pile up over the test, because reading them does not clear them. Initialisation adds
// the first, the finished edit the second, Apply the third and OK the fourth.
TEST_F(MissingEditorTest, EveryUseOfTheEditorIsReportedAsPLineEditor) {
    zelbench::Session().attributesToShowPolicy = "Title";
    zelbench::InitializeStyledControl(control_);
    EXPECT_THAT(CheckedVariables(), ElementsAre("pLineEditor"));

    // True says that a handler of this name was found and called, not that it had anything to
    // store.
    EXPECT_TRUE(zelbench::DispatchStyledHandler(control_, "OnEditingFinishedCB"));
    EXPECT_THAT(CheckedVariables(), ElementsAre("pLineEditor", "pLineEditor"));

    zelbench::PressAdd(control_);
    ASSERT_NE(AttributeDialog(), nullptr);
    zelbench::PressApply(AttributeDialog());
    EXPECT_THAT(CheckedVariables(), ElementsAre("pLineEditor", "pLineEditor", "pLineEditor"));
    zelbench::PressOK(AttributeDialog());
    EXPECT_EQ(CheckedVariables().size(), 4u);
    EXPECT_EQ(AttributeDialog()->GetVisibility(), ZELDlgHide) << "OK still hides the dialog";
    // This covers the whole sequence above: without an editor, none of the four steps may reach
    // the repository.
    EXPECT_THAT(Repo().TakeWrites(), IsEmpty());
    // The source location of each report must name the control's class, so that a report raised
    // elsewhere cannot stand in for one of the four.
    for (const zelbench::Check& check : zelbench::Checks())
        EXPECT_NE(check.where.find("BelvastCtlTweakerEditorWithButton"), std::string::npos) << check.where;
}

// The style is the same one without an editor, yet nothing is reported. Initialisation therefore
// looks the editor up only when the policy gives it a text to show.
TEST_F(MissingEditorTest, AnEmptyPolicyLooksForNoEditor) {
    zelbench::Session().attributesToShowPolicy = "";
    zelbench::InitializeStyledControl(control_);
    EXPECT_THAT(CheckedVariables(), IsEmpty());
}

// A control released while its dialog is shown: the dialog stays with the main window, and its buttons
// reach nothing. With the control's view laid out in the page, and with a view of the control's own.
class ReleasedWithDialogTest : public StyledControlTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ReleasedWithDialogTest, TheDialogsButtonsReachNothing) {
    if (!GetParam()) {
        // SetUp laid the control out in page_. For the false case it is replaced by one created
        // without a page, whose view then belongs to the control.
        ReleaseControl();
        control_ = zelbench::CreateStyledControl(kClass);
        ASSERT_NE(control_, nullptr);
    }
    // The typed text and the choice of "Owner" below give Apply something to append while the
    // control lives. Without them, the unchanged text at the end would prove nothing.
    zelbench::Type(Editor(), "Title");
    zelbench::PressAdd(control_);
    ZELDialog* dialog = AttributeDialog();
    ASSERT_NE(dialog, nullptr);
    ChooseAttribute("Owner");
    ZELDialog* view = zelbench::StyledView(control_);
    // The serial is taken while the view surely exists. After the release the pointer may dangle,
    // and the serial then tells whether the view is still there (0 when it is gone) and whether it
    // is the same widget.
    const unsigned long viewSerial = zelbench::WidgetSerial(view);

    ReleaseControl();

    EXPECT_EQ(zelbench::WidgetSerial(view) != 0, GetParam()) << "a view of the control's own goes with it";
    ASSERT_EQ(AttributeDialog(), dialog);
    EXPECT_EQ(dialog->GetFather(), nullptr);
    zelbench::PressApply(dialog);
    zelbench::PressOK(dialog);
    // With a living control OK hides the dialog, as MissingEditorTest shows even when there is no
    // editor. A dialog that stays visible therefore shows that the press found no handler.
    EXPECT_EQ(dialog->GetVisibility(), ZELDlgShow) << "no handler left to hide it";
    zelbench::PressClose(dialog);
    zelbench::CloseWindow(dialog);
    EXPECT_EQ(dialog->GetVisibility(), ZELDlgShow);
    EXPECT_THAT(Repo().TakeWrites(), IsEmpty());
    EXPECT_EQ(Repo().Saved(kKey), SettingValue{});
    if (GetParam()) {
        // The serial must match before the view is searched, since Find works on the widget behind
        // the pointer.
        ASSERT_EQ(zelbench::WidgetSerial(view), viewSerial);
        auto* editor = dynamic_cast<ZELVidCtlLineEditor*>(zelbench::Find(view, "AttributesEditor"));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->GetText().ConvertToUTF8(), "Title") << "nothing appended";
    }
    EXPECT_THAT(CheckedVariables(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Views, ReleasedWithDialogTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // The generator gives each case a readable name, for example
                             // Views/ReleasedWithDialogTest.TheDialogsButtonsReachNothing/LaidOutInThePage.
                             return info.param ? "LaidOutInThePage" : "OfItsOwn";
                         });

TEST_F(StyledControlTest, AViewThatOutlivesItsControlCarriesItsEventsNowhere) {
    // Both pointers are fetched before the release, because Editor and StyledView go through
    // control_, which ReleaseControl sets to null.
    ZELDialog* editor = Editor();
    ZELDialog* view = zelbench::StyledView(control_);
    zelbench::Type(editor, "Title");
    ReleaseControl();

    ASSERT_NE(zelbench::WidgetSerial(view), 0ul) << "the view stays in the page";
    // With a living control a finished edit would store "Title", and the click below would open
    // the dialog.
    zelbench::FinishEditing(editor);
    zelbench::Click(zelbench::Find(view, "AddAttributeBtn"));
    EXPECT_THAT(Repo().TakeWrites(), IsEmpty());
    EXPECT_EQ(AttributeDialog(), nullptr);
    EXPECT_THAT(CheckedVariables(), IsEmpty());
}

TEST_F(StyledControlTest, AControlWhoseViewWentWithItsPageFindsNoEditor) {
    // Deleting the frame destroys the control's view with it, while control_ keeps its own
    // reference. page_ is cleared so that the fixture holds no pointer to the deleted frame.
    delete page_;
    page_ = nullptr;
    EXPECT_EQ(zelbench::StyledView(control_), nullptr);
    EXPECT_EQ(zelbench::StyledChild(control_, "AttributesEditor"), nullptr);

    // The policy must not be empty here, since initialisation looks for no editor otherwise and
    // the first of the two expected reports would be absent.
    zelbench::Session().attributesToShowPolicy = "Title";
    zelbench::InitializeStyledControl(control_);
    zelbench::DispatchStyledHandler(control_, "OnEditingFinishedCB");
    EXPECT_THAT(CheckedVariables(), ElementsAre("pLineEditor", "pLineEditor"));
    // The add button went with the view, so the helper throws instead of reaching a handler.
    EXPECT_THROW(zelbench::PressAdd(control_), zelbench::ActionError);
    EXPECT_THAT(Repo().TakeWrites(), IsEmpty());
}

// The test owns this second control and releases it at its end, because TearDown releases control_
// alone.
TEST_F(StyledControlTest, AControlNotLaidOutByTheToolkitHasNoIntrospectionAdapter) {
    ZELVidCtl* bare = zelbench::CreateBareStyledControl(kClass);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(zelbench::StyledView(bare), nullptr);
    EXPECT_EQ(bare->GetIntrospectableAdapter(), nullptr);

    EXPECT_EQ(zelbench::StyledProperty(bare, "ShowAttributesLabel"), CatalogText("ShowAttributesLabel"));
    // The property is found, so the call succeeds, but the change cannot be announced without an
    // adapter: one check is reported and no property change is recorded.
    EXPECT_TRUE(zelbench::SetStyledProperty(bare, "ShowAttributesLabel", "x"));
    EXPECT_THAT(CheckedVariables(), ElementsAre("Bad Introspectable implementation!"));
    EXPECT_THAT(zelbench::PropertyChanges(), IsEmpty());

    // Its handlers still reach it; it has no editor to store from.
    EXPECT_TRUE(zelbench::DispatchStyledHandler(bare, "OnEditingFinishedCB"));
    EXPECT_THAT(CheckedVariables(), ElementsAre("Bad Introspectable implementation!", "pLineEditor"));
    bare->Release();
}

// The answer must be the control itself and not a separate object, which the pointer comparison
// shows. QueryInterface hands over a reference, which the last line gives back.
TEST_F(StyledControlTest, AnswersForTheIntrospectableInterfaceItself) {
    ZELBaseUnknown* answer = control_->QueryInterface("ZELISYPIntrospectable");
    ASSERT_NE(answer, nullptr);
    auto* introspectable = dynamic_cast<ZELISYPIntrospectable*>(answer);
    ASSERT_NE(introspectable, nullptr);
    EXPECT_EQ(introspectable, static_cast<ZELISYPIntrospectable*>(control_));
    EXPECT_NE(introspectable->GetIntrospectableAdapter(), nullptr);
    answer->Release();
}

} // namespace
} // namespace styledcontrol
