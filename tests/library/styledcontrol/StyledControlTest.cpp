// The attributes tweaker as the styled-UI toolkit creates it by class name: its class, its style's children,
// the catalog texts it publishes and the handlers it names.
#include "StyledControlHarness.h"

#include "Golden.h"
#include "ZELMetaClass.h"
#include "ZELSYPMetaClassBuilder.h"
#include "ZELVidCtl.h"
#include "ZELVidCtlLineEditor.h"
#include "zelbench/Diagnostics.h"
#include "zelbench/Dialog.h"
#include "zelbench/Styled.h"

#include <gmock/gmock.h>

namespace styledcontrol {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The control comes from SetUp, so a failure there ends the test before this body. The checks run
// from the metaclass over the style's name and variant to the laid-out view.
TEST_F(StyledControlTest, IsCreatedByClassNameAndLaidOutFromItsStyle) {
    EXPECT_STREQ(control_->IsA(), kClass);
    ZELMetaClass* meta = control_->GetMetaObject();
    EXPECT_EQ(meta->GetKind(), ZELMetaClass::Kind::Component);
    ASSERT_NE(meta->GetBase(), nullptr);
    EXPECT_STREQ(meta->GetBase()->GetName(), "ZELVidCtlTweakerint");
    EXPECT_STREQ(meta->GetFramework(), "ZELImmHXNBaseUI");
    EXPECT_EQ(control_->IsAKindOf("ZELVidCtl"), 1);

    EXPECT_EQ(control_->GetCustomStyle(), ZELString("BelvastCtlTweakerEditorWithButton.ZELSYPStyle"));
    EXPECT_EQ(control_->GetCustomStyleVariant(), ZELString("Std"));
    EXPECT_TRUE(control_->GetFallbackVariant().IsEmpty());

    ZELDialog* view = zelbench::StyledView(control_);
    ASSERT_NE(view, nullptr);
    // The view hangs directly under the frame, which is why it stays with the page when the
    // control is released.
    EXPECT_EQ(view->GetDialogParent(), page_);
    EXPECT_NE(Editor(), nullptr);
    EXPECT_EQ(EditorText(), "") << "the style leaves the editor empty";
    // The golden file covers the whole page, so a change to the style or to a catalog text it
    // shows alters the expected rendering.
    zeltest::ExpectMatchesGolden(zelbench::Render(page_), ZEL_GOLDEN_DIR "/control.render");
    EXPECT_THAT(zelbench::Diagnostics(), IsEmpty());
    EXPECT_THAT(CheckedVariables(), IsEmpty());
}

// The lookup needs the exact class name: a lower-case spelling, a shortened name and the name of
// the description's builder all fail.
TEST_F(StyledControlTest, OtherClassNamesGetNoControl) {
    for (const char* name :
         {"", "belvastctltweakereditorwithbutton", "BelvastCtlTweakerEditorWithButtonSYPMetaClassBuilder",
          "ZELHXNMainEditor", "BelvastCtlTweakerEditor"})
        EXPECT_EQ(zelbench::CreateStyledControl(name, page_), nullptr) << '"' << name << '"';
    // The count would also catch a rejected name that left a half-made view in the frame.
    EXPECT_EQ(page_->GetChildCount(), 1) << "only the test's own control was laid out";
}

TEST_F(StyledControlTest, PublishesThreeReadOnlyCatalogTextsAndTwoHandlers) {
    const ZELSYPMetaClassBuilder* described = zelbench::StyledClassDescription(kClass);
    ASSERT_NE(described, nullptr);
    EXPECT_EQ(described->GetClassName(), ZELString(kClass));
    EXPECT_TRUE(described->GetCategory().IsEmpty());
    EXPECT_TRUE(described->GetDescription().IsEmpty());
    EXPECT_EQ(described->GetBaseClassName(), "ZELVidCtlTweakerint");
    // The names are gathered in the order of publication and compared as a list, so a missing,
    // added or moved property fails.
    std::vector<std::string> names;
    for (const ZELSYPMetaClassBuilder::Property& p : described->GetProperties()) {
        names.push_back(p.name);
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.category, "");
        EXPECT_EQ(p.typeName, "ZELUnicodeString");
        EXPECT_EQ(p.bindable, 0);
        EXPECT_EQ(p.defaultValue, "");
        EXPECT_EQ(p.published, 1);
        // A setter exists although the text cannot be changed. PropertyTest shows its use: it
        // makes the toolkit read the text again.
        EXPECT_NE(p.set, nullptr);
        EXPECT_EQ(p.deprecated, 0);
    }
    EXPECT_THAT(names, ElementsAre("ShowAttributesLabel", "AddButtonShortHelp", "AttributesEditorShortHelp"));
    const std::vector<ZELSYPMetaClassBuilder::EventHandler>& handlers = described->GetEventHandlers();
    // The size must be fatal, since the next lines index both entries.
    ASSERT_EQ(handlers.size(), 2u);
    EXPECT_EQ(handlers[0].name, "OnAddButtonCB");
    EXPECT_EQ(handlers[1].name, "OnEditingFinishedCB");
    for (const ZELSYPMetaClassBuilder::EventHandler& h : handlers)
        EXPECT_STREQ(h.argumentsClass->GetName(), "ZELSYPEventArgs") << h.name;
}

// Each property is the catalog text of its name; setting it changes nothing but makes the toolkit read it
// again into the child of the style that shows it.
struct PropertyCase {
    // Serves both as the property's name and as its key in the catalog BelvastPreferences.
    const char* name;
    const char* child;
    bool asTitle; // else as the child's short help
};

// GoogleTest finds this overload by argument lookup and prints the case by name instead of as raw
// bytes.
void PrintTo(const PropertyCase& c, std::ostream* out) {
    *out << c.name;
}

class PropertyTest : public StyledControlTest, public ::testing::WithParamInterface<PropertyCase> {
protected:
    // Reads the text where the child presents it: the label shows it as its title, the button and
    // the editor as short help.
    std::string Shown(ZELDialog* child) const {
        return GetParam().asTitle ? child->GetTitle().ConvertToUTF8() : zelbench::ShortHelp(child);
    }
};

TEST_P(PropertyTest, EverySetLeavesTheCatalogText) {
    const PropertyCase& c = GetParam();
    const std::string text = CatalogText(c.name);
    // An empty text would let the comparisons below hold for a property that shows nothing, so the
    // test stops here.
    ASSERT_FALSE(text.empty()) << "the catalog BelvastPreferences has no " << c.name;
    EXPECT_EQ(zelbench::StyledProperty(control_, c.name), text);
    ZELDialog* child = zelbench::StyledChild(control_, c.child);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(Shown(child), text);

    // What the child shows goes stale, so that the toolkit's reading again shows.
    if (c.asTitle) child->SetTitle("stale");
    // The last value is the catalog text itself. Setting a property to what it already holds must
    // still be announced, like the other two.
    for (const char* value : {"Another text", "", text.c_str()}) {
        SCOPED_TRACE(value);
        EXPECT_TRUE(zelbench::SetStyledProperty(control_, c.name, value));
        EXPECT_EQ(zelbench::StyledProperty(control_, c.name), text);
        EXPECT_EQ(Shown(child), text);
    }
    const std::vector<zelbench::PropertyChange> changes = zelbench::PropertyChanges();
    // Three sets give three changes, one for each value above. None may be dropped because the
    // resulting text stayed the same.
    ASSERT_EQ(changes.size(), 3u);
    for (const zelbench::PropertyChange& change : changes) {
        EXPECT_EQ(change.className, kClass);
        EXPECT_EQ(change.property, c.name);
        // Each set made the toolkit read the property once; this is what replaced the stale title.
        EXPECT_EQ(change.reread, 1);
    }
    EXPECT_THAT(CheckedVariables(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Properties, PropertyTest,
                         ::testing::Values(PropertyCase{"ShowAttributesLabel", "ShowAttributesLbl", true},
                                           PropertyCase{"AddButtonShortHelp", "AddAttributeBtn", false},
                                           PropertyCase{"AttributesEditorShortHelp", "AttributesEditor",
                                                        false}),
                         CaseName{});

// The rejected names include the setting's key and the name of a style child, which are easily
// mistaken for a property. An unknown property answers nullopt, which differs from a known one
// with an empty text.
TEST_F(StyledControlTest, PublishesNoOtherProperty) {
    for (const char* name : {"", "showattributeslabel", "HXNShowAttributesString", "ShowAttributesLbl"}) {
        EXPECT_EQ(zelbench::StyledProperty(control_, name), std::nullopt) << '"' << name << '"';
        EXPECT_FALSE(zelbench::SetStyledProperty(control_, name, "x")) << '"' << name << '"';
    }
    EXPECT_THAT(zelbench::PropertyChanges(), IsEmpty());
}

TEST_F(StyledControlTest, DispatchesItsHandlersByName) {
    // The handler takes its value from the editor, so the typed "Title" is what ends up saved
    // under kKey.
    zelbench::Type(Editor(), "Title");
    EXPECT_TRUE(zelbench::DispatchStyledHandler(control_, "OnEditingFinishedCB"));
    EXPECT_EQ(Repo().Saved(kKey), zelbench::SettingValue{"Title"});

    // The dialog must not exist beforehand, or finding it afterwards would not show that the
    // handler opened it.
    EXPECT_EQ(AttributeDialog(), nullptr);
    EXPECT_TRUE(zelbench::DispatchStyledHandler(control_, "OnAddButtonCB"));
    ASSERT_NE(AttributeDialog(), nullptr);
    EXPECT_EQ(AttributeDialog()->GetVisibility(), ZELDlgShow);

    // Handler names must match in full and in case; even leaving off the "CB" ending finds
    // nothing.
    for (const char* name : {"", "OnAddButton", "onaddbuttoncb", "OnEditingFinished"})
        EXPECT_FALSE(zelbench::DispatchStyledHandler(control_, name)) << '"' << name << '"';
    EXPECT_THAT(CheckedVariables(), IsEmpty());
}

} // namespace
} // namespace styledcontrol
