// The add-attribute dialog as the identification page opens it from "addAttBtn": the attributes of the
// chosen type, sorted; its buttons and close box; and how a chosen name is appended to the attributes to
// show.
#include "IdentPageHarness.h"

#include "AddAttributeButtons.h"
#include "TestProcess.h"
#include "ZELDlgCombo.h"
#include "ZELImmMetadataEnv.h"
#include "ZELImmTypeChooseFrame.h"
#include "zelbench/Dialog.h"
#include "zelbench/Metadata.h"
#include "zelbench/WidgetIdentity.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace identpage {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using zelbench::SettingValue;

// Every test starts with the page already open, but without the dialog, which appears when
// OpenDialog presses the button.
class AddAttributeTest : public IdentPageTest {
protected:
    void SetUp() override {
        IdentPageTest::SetUp();
        ASSERT_TRUE(OpenPage());
    }

    // Presses "addAttBtn" as the person does; the dialog it shows.
    ZELDialog* OpenDialog() {
        zelbench::Click(Widget("addAttBtn"));
        // The lookup follows the click because the first press creates the dialog. A function that
        // returns a value cannot use ASSERT, so a missing dialog is reported and returned as null,
        // and callers must check for it.
        ZELDialog* dialog = AttributeDialog();
        EXPECT_NE(dialog, nullptr) << "no add-attribute dialog";
        return dialog;
    }
    ZELImmTypeChooseFrame* Chooser() const {
        return dynamic_cast<ZELImmTypeChooseFrame*>(Widget(kRepository));
    }
    ZELDlgCombo* Attributes() const { return dynamic_cast<ZELDlgCombo*>(Widget("cmbAtt")); }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        // The combo is checked in the loop condition, so a missing one gives an empty list instead
        // of a null dereference.
        for (int i = 0; Attributes() && i < Attributes()->GetLineCount(); ++i) {
            ZELUnicodeString line;
            Attributes()->GetLine(line, i);
            lines.push_back(line.ConvertToUTF8());
        }
        return lines;
    }
    // Selects the line of that attribute as the person does.
    void ChooseAttribute(const std::string& attribute) {
        const std::vector<std::string> lines = Lines();
        const auto found = std::find(lines.begin(), lines.end(), attribute);
        // A failed ASSERT leaves this helper but not the calling test, which goes on with the
        // previous choice.
        ASSERT_NE(found, lines.end()) << attribute;
        zelbench::Select(Attributes(), static_cast<int>(found - lines.begin()));
    }

    // As a member, the variable is set when the fixture is constructed, before SetUp opens the
    // page, and it stays set until the fixture is destroyed.
    const zeltest::ScopedEnv button_{"PLMID_ShowAddAttBtn", "1"};
};

TEST_F(AddAttributeTest, OpensOnTheFirstTypeWithItsAttributesSorted) {
    ASSERT_EQ(AttributeDialog(), nullptr) << "created on the first press only";
    ZELDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetVisibility(), ZELDlgShow);
    EXPECT_EQ(dialog->GetStyle(), 0x8040201ul);
    EXPECT_EQ(zelbench::KindOf(dialog), "ZELPLMDlgAddAttribute");

    ZELImmTypeChooseFrame* chooser = Chooser();
    ASSERT_NE(chooser, nullptr) << "the type chooser is named after the page";
    EXPECT_EQ(chooser->GetStyle(), 0x80000ul);
    EXPECT_EQ(chooser->GetTypeKinds(), 0x2002ul);
    EXPECT_EQ(chooser->GetFlag(), 1);
    EXPECT_EQ(zelbench::ChosenType(chooser), "Product");
    ZELImmMetadataEnv* metadata = nullptr;
    // The call fills the pointer through its argument. The fatal assertion stops the test before
    // the pointer is used if the call fails.
    ASSERT_EQ(chooser->GetMetadata(metadata), S_OK);
    EXPECT_EQ(metadata->GetName(), ZELString("PLMDisplay"));
    EXPECT_EQ(metadata->GetTypeMask(), 8);

    ASSERT_NE(Attributes(), nullptr);
    EXPECT_EQ(Attributes()->GetStyle(), 0x40000ul);
    EXPECT_EQ(Attributes()->GetVisibleTextWidth(), 25);
    EXPECT_THAT(Lines(), ElementsAre("Created", "Description", "Identifier", "Maturity", "Modified", "Owner",
                                     "Revision", "Title"));
    EXPECT_EQ(Shown("cmbAtt"), "Created");
    EXPECT_THAT(Repo().TakeWrites(), IsEmpty()) << "the dialog writes nothing";
}

TEST_F(AddAttributeTest, AnotherTypeRefillsTheAttributesAndTheChoiceFollows) {
    ASSERT_NE(OpenDialog(), nullptr);
    // "Title" exists under both types, so a choice carried over by name would still show "Title".
    // The refilled list must instead fall back to its first line, "Identifier", and Apply must
    // append that one.
    ChooseAttribute("Title");
    zelbench::ChooseType(Chooser(), "Part");
    EXPECT_THAT(Lines(), ElementsAre("Identifier", "Mass", "Material", "Owner", "Revision", "Title"));
    EXPECT_EQ(Shown("cmbAtt"), "Identifier");

    zelbench::Type(Widget("fldShowAtts"), "Title");
    zelbench::PressApply(AttributeDialog());
    EXPECT_EQ(Shown("fldShowAtts"), "Title;Identifier");
}

TEST_F(AddAttributeTest, ATypeWithoutAttributesOrWithoutMetadataLeavesTheListEmpty) {
    // "Bare" comes first, so the dialog opens on a type that has no attributes. The types must be
    // replaced before the dialog opens and fills its list.
    zelbench::Metadata().types = {{"Bare", {}}, {"Part", {"Mass"}}};
    ASSERT_NE(OpenDialog(), nullptr);
    EXPECT_THAT(Lines(), IsEmpty());
    zelbench::Type(Widget("fldShowAtts"), "Title");
    // Typing into the field is itself stored, so those writes are dropped here and the check below
    // sees what Apply alone wrote.
    Repo().TakeWrites();
    zelbench::PressApply(AttributeDialog());
    EXPECT_EQ(Shown("fldShowAtts"), "Title") << "no choice, nothing appended";
    EXPECT_THAT(Repo().TakeWrites(), IsEmpty());

    zelbench::ChooseType(Chooser(), "Part");
    EXPECT_THAT(Lines(), ElementsAre("Mass"));
    // The list holds "Mass" at this point. Choosing the same type again while the metadata fails
    // must clear it rather than leave the old line standing.
    zelbench::Metadata().failing = true;
    zelbench::ChooseType(Chooser(), "Part");
    EXPECT_THAT(Lines(), IsEmpty());
}

// The dialog's buttons and close box: OK and Apply append the chosen attribute, which the page then
// stores as the person's edit of "fldShowAtts"; OK, Close and the close box hide the dialog.
class ButtonTest : public AddAttributeTest,
                   public ::testing::WithParamInterface<zeltest::AddAttributeButton> {};

TEST_P(ButtonTest, AppendsAndHidesAsItsButtonSays) {
    const zeltest::AddAttributeButton& c = GetParam();
    zelbench::Type(Widget("fldShowAtts"), "Title");
    ZELDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    ChooseAttribute("Owner");
    // Typing "Title" has already been stored. Dropping those writes lets the later check tell a
    // button that appends from one that does not.
    Repo().TakeWrites();

    c.press(dialog);

    const std::string expected = c.appends ? "Title;Owner" : "Title";
    EXPECT_EQ(Shown("fldShowAtts"), expected);
    // The store must agree with the field in both cases: without an append it still holds the
    // "Title" that was typed.
    EXPECT_EQ(Repo().Get("HXNShowAttributesString"), SettingValue{expected});
    // An append stores the page's whole set of keys, not just the changed one, while the other
    // buttons write nothing.
    EXPECT_EQ(Repo().TakeWrites(), c.appends ? kPageKeys : std::vector<std::string>{});
    EXPECT_EQ(dialog->GetVisibility(), c.staysShown ? ZELDlgShow : ZELDlgHide);
    EXPECT_NE(zelbench::WidgetSerial(dialog), 0ul) << "hidden, never destroyed";
}

// The cases come from a shared table that says how each button is pressed, whether it appends and
// whether the dialog stays shown.
INSTANTIATE_TEST_SUITE_P(Buttons, ButtonTest, ::testing::ValuesIn(zeltest::AddAttributeButtons()),
                         CaseName{});

TEST_F(AddAttributeTest, ShowsTheSameDialogAgainWithItsLastChoice) {
    ZELDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // "Document" is not the type the dialog opens on, so finding it again after reopening proves
    // that the choice was kept and not set anew.
    zelbench::ChooseType(Chooser(), "Document");
    ChooseAttribute("Format");
    zelbench::PressOK(dialog);
    ASSERT_EQ(dialog->GetVisibility(), ZELDlgHide);

    EXPECT_EQ(OpenDialog(), dialog);
    EXPECT_EQ(dialog->GetVisibility(), ZELDlgShow);
    EXPECT_EQ(zelbench::ChosenType(Chooser()), "Document");
    EXPECT_EQ(Shown("cmbAtt"), "Format");
    // OK has already appended "Format" to the default text. Apply with the same choice finds the
    // name at the end and leaves the text alone, so it appears once.
    zelbench::PressApply(dialog);
    EXPECT_EQ(Shown("fldShowAtts"), CatalogText("DefaultShowAtts") + ";Format") << "appended once";
}

// The append rule: the chosen name goes after a ";" unless the text is empty or ends with one; a text that
// already ends with the name is left alone.
struct AppendCase {
    // The name becomes part of the test's name. The other fields are the text typed first, the
    // attribute chosen and the text expected after Apply.
    const char* name;
    const char* before;
    const char* attribute;
    const char* after;
};

// GoogleTest finds this function through the argument's namespace and prints the case name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const AppendCase& c, std::ostream* out) {
    *out << c.name;
}

class AppendTest : public AddAttributeTest, public ::testing::WithParamInterface<AppendCase> {};

TEST_P(AppendTest, AppendsTheChosenNameToTheText) {
    const AppendCase& c = GetParam();
    // The types are set before the dialog opens, because opening fills the list. Their order does
    // not matter here, since the attribute is looked up by name.
    zelbench::Metadata().types = {{"Letters", {"b", "long", "a"}}};
    zelbench::Type(Widget("fldShowAtts"), c.before);
    ZELDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    ChooseAttribute(c.attribute);
    zelbench::PressApply(dialog);
    EXPECT_EQ(Shown("fldShowAtts"), c.after);
    // The stored text must match the shown one even when Apply changes nothing, because the typing
    // before it was already stored.
    EXPECT_EQ(Repo().Get("HXNShowAttributesString"), SettingValue{std::string(c.after)});
}

// The rule looks at the end of the text: "b;a" ends in "a", so "b" is added again and gives
// "b;a;b". "ng" is shorter than "long" and cannot end with it, although "long" ends with "ng", so
// the result is "ng;long".
INSTANTIATE_TEST_SUITE_P(Texts, AppendTest,
                         ::testing::Values(AppendCase{"AfterAName", "a", "b", "a;b"},
                                           AppendCase{"ToAnEmptyText", "", "b", "b"},
                                           AppendCase{"AfterTheSeparator", "a;", "b", "a;b"},
                                           AppendCase{"AlreadyAtTheEnd", "x;b", "b", "x;b"},
                                           AppendCase{"AtTheStartOnly", "b;a", "b", "b;a;b"},
                                           AppendCase{"NameLongerThanTheText", "ng", "long", "ng;long"},
                                           // Only the characters count, not where a name begins.
                                           AppendCase{"TheEndOfAnotherName", "x;ab", "b", "x;ab"}),
                         CaseName{});

} // namespace
} // namespace identpage
