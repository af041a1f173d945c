// What the attributes tweaker stores: the policy it starts from, each end of an edit, and the attributes
// that the add-attribute dialog appends, each saved at once.
#include "StyledControlHarness.h"

#include "AddAttributeButtons.h"
#include "AllocationFailures.h"
#include "ZELApplicationFrame.h"
#include "ZELVidCtl.h"
#include "ZELVidCtlLineEditor.h"
#include "zelbench/Dialog.h"
#include "zelbench/Metadata.h"
#include "zelbench/Session.h"
#include "zelbench/Styled.h"
#include "zelbench/WidgetAllocation.h"
#include "zelbench/WidgetIdentity.h"

#include <gmock/gmock.h>

#include <optional>

namespace styledcontrol {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using zelbench::SettingValue;

const std::vector<std::string> kStored{kKey};

// InitializeEditorText inserts the policy in effect: the session's, else the saved attributes to show.
struct PolicyCase {
    const char* name;
    std::optional<std::string> sessionPolicy; // unset: the policy comes from the saved key
    std::optional<std::string> saved;
    std::optional<std::string> unsaved; // the working copy, which the policy does not follow
    const char* typed;                  // what the person typed before, without ending the edit
    const char* shown;
};

void PrintTo(const PolicyCase& c, std::ostream* out) {
    *out << c.name;
}

class PolicyTest : public StyledControlTest, public ::testing::WithParamInterface<PolicyCase> {};

TEST_P(PolicyTest, InsertsThePolicyInEffect) {
    const PolicyCase& c = GetParam();
    if (c.sessionPolicy) zelbench::Session().attributesToShowPolicy = *c.sessionPolicy;
    if (c.saved) {
        Repo().Set(kKey, SettingValue{*c.saved});
        ASSERT_TRUE(Repo().Save());
    }
    if (c.unsaved) Repo().Set(kKey, SettingValue{*c.unsaved});
    if (*c.typed) zelbench::Type(Editor(), c.typed);

    EXPECT_TRUE(zelbench::InitializeStyledControl(control_));
    EXPECT_EQ(EditorText(), c.shown);
    EXPECT_THAT(Repo().TakeWrites(), IsEmpty()) << "showing the policy stores nothing";
    EXPECT_THAT(CheckedVariables(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Policies, PolicyTest,
    ::testing::Values(
        PolicyCase{"TheSessionsPolicy", "Title;Owner", std::nullopt, std::nullopt, "", "Title;Owner"},
        PolicyCase{"TheSavedAttributes", std::nullopt, "Maturity", std::nullopt, "", "Maturity"},
        PolicyCase{"NotTheUnsavedOnes", std::nullopt, "Maturity", "Owner", "", "Maturity"},
        PolicyCase{"AnEmptyPolicyLeavesTheEditorEmpty", "", std::nullopt, std::nullopt, "", ""},
        PolicyCase{"AnEmptyPolicyLeavesWhatWasTyped", "", std::nullopt, std::nullopt, "Title", "Title"},
        PolicyCase{"NothingSavedIsAnEmptyPolicy", std::nullopt, std::nullopt, "Owner", "Title", "Title"},
        PolicyCase{"AfterWhatWasTyped", "Owner", std::nullopt, std::nullopt, "Title;", "Title;Owner"}),
    CaseName{});

TEST_F(StyledControlTest, EveryEndOfAnEditSavesTheTextChangedOrNot) {
    zelbench::Type(Editor(), "Title;Owner");
    EXPECT_THAT(Repo().TakeWrites(), IsEmpty()) << "typing alone stores nothing";
    EXPECT_EQ(Repo().Saved(kKey), SettingValue{});

    zelbench::FinishEditing(Editor());
    EXPECT_EQ(Repo().TakeWrites(), kStored);
    EXPECT_EQ(Repo().Get(kKey), SettingValue{"Title;Owner"});
    EXPECT_EQ(Repo().Saved(kKey), SettingValue{"Title;Owner"});

    // The same text again, over a working copy that something else changed meanwhile: stored and saved.
    Repo().Set(kKey, SettingValue{"Maturity"});
    zelbench::FinishEditing(Editor());
    EXPECT_EQ(Repo().TakeWrites(), kStored);
    EXPECT_EQ(Repo().Saved(kKey), SettingValue{"Title;Owner"});

    // An empty text is stored too: no attribute chosen.
    zelbench::Type(Editor(), "");
    zelbench::FinishEditing(Editor());
    EXPECT_EQ(Repo().TakeWrites(), kStored);
    EXPECT_EQ(Repo().Saved(kKey), SettingValue{""});
}

TEST_F(StyledControlTest, WithoutTheRepositoryAnEditStoresNothing) {
    zelbench::RemoveRepository(kRepository);
    zelbench::Type(Editor(), "Title");
    zelbench::FinishEditing(Editor());
    EXPECT_THAT(Repo().TakeWrites(), IsEmpty());
    zelbench::AddRepository(kRepository);
    EXPECT_EQ(Repo().Saved(kKey), SettingValue{});
    EXPECT_THAT(CheckedVariables(), IsEmpty());
}

TEST_F(StyledControlTest, TheAddButtonOpensTheDialogUnderTheMainWindow) {
    zelbench::PressAdd(control_);
    ZELDialog* dialog = AttributeDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(zelbench::KindOf(dialog), "ZELPLMDlgAddAttribute");
    EXPECT_EQ(dialog->GetVisibility(), ZELDlgShow);
    ASSERT_NE(dialog->GetDialogParent(), nullptr);
    EXPECT_EQ(dialog->GetDialogParent()->GetName(), ZELString("MainWindow"));
    EXPECT_EQ(dialog->GetFather(), static_cast<ZELCommand*>(control_))
        << "its notifications reach the control";
    EXPECT_THAT(AttributeLines(), ElementsAre("Created", "Description", "Identifier", "Maturity", "Modified",
                                              "Owner", "Revision", "Title"));
    EXPECT_THAT(Repo().TakeWrites(), IsEmpty());

    // Hidden by OK, shown again as it was on the next press.
    ChooseAttribute("Owner");
    zelbench::PressOK(dialog);
    ASSERT_EQ(dialog->GetVisibility(), ZELDlgHide);
    zelbench::PressAdd(control_);
    EXPECT_EQ(AttributeDialog(), dialog);
    EXPECT_EQ(dialog->GetVisibility(), ZELDlgShow);
    EXPECT_EQ(zelbench::TopLevelWindows().size(), 3u) << "the page, the main window and one dialog";
}

TEST_F(StyledControlTest, WithoutAnApplicationFrameTheAddButtonDoesNothing) {
    zelbench::SetApplicationFrameAvailable(false);
    zelbench::PressAdd(control_);
    EXPECT_EQ(AttributeDialog(), nullptr);
    zelbench::SetApplicationFrameAvailable(true);
    zelbench::PressAdd(control_);
    ASSERT_NE(AttributeDialog(), nullptr);
    EXPECT_EQ(AttributeDialog()->GetVisibility(), ZELDlgShow);
}

// The add button when the toolkit refuses one of the dialog's creations: the dialog shows what it could
// make, and appends only when a person can still choose an attribute; a dialog that could not be made at
// all is made at the next press.
class DialogAllocationTest : public StyledControlTest,
                             public ::testing::WithParamInterface<zeltest::AddAttributeAllocation> {};

TEST_P(DialogAllocationTest, ShowsWhatItCouldMakeAndAppendsOnlyAChoice) {
    const zeltest::AddAttributeAllocation& c = GetParam();
    zelbench::Type(Editor(), "Title");
    // The host's main window, which the dialog goes under, exists before the press.
    ASSERT_NE(ZELApplicationFrame::GetFrame()->GetMainWindow(), nullptr);
    const std::vector<ZELDialog*> before = zelbench::TopLevelWindows();

    zelbench::FailWidgetAllocationAfter(c.passing);
    EXPECT_NO_THROW(zelbench::PressAdd(control_));
    zelbench::FailWidgetAllocationAfter(-1);

    EXPECT_EQ(zeltest::NewTopLevelWindows(before),
              c.dialogMade ? std::vector<std::string>{"AddAttribute"} : std::vector<std::string>{});
    if (!c.dialogMade) {
        EXPECT_EQ(AttributeDialog(), nullptr);
        zelbench::PressAdd(control_);
    }
    ZELDialog* dialog = AttributeDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(zeltest::DescendantNames(dialog), c.made);
    EXPECT_EQ(dialog->GetVisibility(), ZELDlgShow);

    zelbench::PressApply(dialog);
    EXPECT_EQ(EditorText(), c.offersAttributes ? "Title;Created" : "Title");
    EXPECT_EQ(Repo().TakeWrites(), c.offersAttributes ? kStored : std::vector<std::string>{});
    zelbench::PressOK(dialog);
    EXPECT_EQ(dialog->GetVisibility(), ZELDlgHide);
}

INSTANTIATE_TEST_SUITE_P(Creations, DialogAllocationTest,
                         ::testing::ValuesIn(zeltest::AddAttributeAllocations("")), CaseName{});

// The dialog's buttons and close box: OK and Apply append the chosen attribute and save it at once; OK,
// Close and the close box hide the dialog, which is never destroyed.
class ButtonTest : public StyledControlTest,
                   public ::testing::WithParamInterface<zeltest::AddAttributeButton> {};

TEST_P(ButtonTest, AppendsAndHidesAsItsButtonSays) {
    const zeltest::AddAttributeButton& c = GetParam();
    zelbench::Type(Editor(), "Title");
    zelbench::PressAdd(control_);
    ZELDialog* dialog = AttributeDialog();
    ASSERT_NE(dialog, nullptr);
    ChooseAttribute("Owner");

    c.press(dialog);

    EXPECT_EQ(EditorText(), c.appends ? "Title;Owner" : "Title");
    EXPECT_EQ(Repo().TakeWrites(), c.appends ? kStored : std::vector<std::string>{});
    EXPECT_EQ(Repo().Saved(kKey), c.appends ? SettingValue{"Title;Owner"} : SettingValue{});
    EXPECT_EQ(dialog->GetVisibility(), c.staysShown ? ZELDlgShow : ZELDlgHide);
    EXPECT_NE(zelbench::WidgetSerial(dialog), 0ul) << "hidden, never destroyed";
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonTest, ::testing::ValuesIn(zeltest::AddAttributeButtons()),
                         CaseName{});

// The chosen name is appended as the identification page appends it; a name already at the end stores
// nothing at all.
struct AppendCase {
    const char* name;
    const char* before;
    const char* after;
    bool stored;
};

void PrintTo(const AppendCase& c, std::ostream* out) {
    *out << c.name;
}

class AppendTest : public StyledControlTest, public ::testing::WithParamInterface<AppendCase> {};

TEST_P(AppendTest, AppendsTheChosenNameOnce) {
    const AppendCase& c = GetParam();
    zelbench::Type(Editor(), c.before);
    zelbench::PressAdd(control_);
    ChooseAttribute("Owner");
    zelbench::PressApply(AttributeDialog());
    EXPECT_EQ(EditorText(), c.after);
    EXPECT_EQ(Repo().TakeWrites(), c.stored ? kStored : std::vector<std::string>{});
    EXPECT_EQ(Repo().Saved(kKey), c.stored ? SettingValue{std::string(c.after)} : SettingValue{});

    // Applying again finds the name at the end.
    zelbench::PressApply(AttributeDialog());
    EXPECT_EQ(EditorText(), c.after);
    EXPECT_THAT(Repo().TakeWrites(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Texts, AppendTest,
                         ::testing::Values(AppendCase{"ToAnEmptyText", "", "Owner", true},
                                           AppendCase{"AfterAName", "Title", "Title;Owner", true},
                                           AppendCase{"AfterTheSeparator", "Title;", "Title;Owner", true},
                                           AppendCase{"AlreadyAtTheEnd", "Title;Owner", "Title;Owner", false},
                                           AppendCase{"AtTheStartOnly", "Owner;Title", "Owner;Title;Owner",
                                                      true}),
                         CaseName{});

TEST_F(StyledControlTest, AnEmptyChoiceAppendsNothing) {
    zelbench::Metadata().types = {{"Bare", {}}};
    zelbench::Type(Editor(), "Title");
    zelbench::PressAdd(control_);
    ASSERT_THAT(AttributeLines(), IsEmpty());
    zelbench::PressOK(AttributeDialog());
    EXPECT_EQ(EditorText(), "Title");
    EXPECT_THAT(Repo().TakeWrites(), IsEmpty());
    EXPECT_EQ(AttributeDialog()->GetVisibility(), ZELDlgHide);
}

} // namespace
} // namespace styledcontrol
