// The identification page built, read, written and migrated, as the options dialog shows it.
#include "IdentPageHarness.h"

#include "Golden.h"
#include "TestProcess.h"
#include "ZELDlgCombo.h"
#include "ZELDlgEditor.h"
#include "ZELDlgSpinner.h"
#include "ZELDlgToolsOptionsFrame.h"
#include "ZELIUserSettings.h"
#include "zelbench/Dialog.h"
#include "zelbench/Features.h"
#include "zelbench/Session.h"

#include <gmock/gmock.h>

namespace identpage {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using zelbench::SettingValue;

// ZEL_GOLDEN_DIR has to be a string literal, because it is joined to "/" at compile time; file is
// relative to that directory.
void ExpectGolden(const ZELDialog* widget, const std::string& file) {
    zeltest::ExpectMatchesGolden(zelbench::Render(widget), ZEL_GOLDEN_DIR "/" + file);
}

TEST_F(IdentPageTest, RendersItsDefaultLayout) {
    // The library shows the environment that an earlier page of its process handed over.
    if (!zeltest::RunsInOwnProcess()) return;
    const zeltest::ScopedEnv noButton("PLMID_ShowAddAttBtn", nullptr);
    ASSERT_TRUE(OpenPage());
    ExpectGolden(page_, "page-default.render");
}

TEST_F(IdentPageTest, RendersWithEverySwitchOn) {
    // Being defined is what counts for this variable, so "0" is as good as the "" and "1" that
    // other tests use.
    const zeltest::ScopedEnv button("PLMID_ShowAddAttBtn", "0");
    // The switches are set before OpenPage so that they are in force when the page is built.
    zelbench::Features().newTyping = true;
    zelbench::Features().newPLMNewUI = true;
    zelbench::Session().teamBehavior = true;
    zelbench::Session().imposedContext = true;
    ASSERT_TRUE(OpenPage());
    ExpectGolden(page_, "page-every-switch.render");
}

TEST_F(IdentPageTest, RendersTheAddAttributeDialog) {
    const zeltest::ScopedEnv button("PLMID_ShowAddAttBtn", "");
    ASSERT_TRUE(OpenPage());
    // The dialog does not exist until the button is clicked, so the click comes before the lookup,
    // and the assertion stops the test before a null dialog is rendered.
    zelbench::Click(Widget("addAttBtn"));
    ASSERT_NE(AttributeDialog(), nullptr);
    ExpectGolden(AttributeDialog(), "add-attribute.render");
}

// What the render leaves out: styles, justifications, icons, the spinner's range and format, the combo's
// width and what each padlock stands for.
TEST_F(IdentPageTest, GivesEachWidgetItsStyleAndJustification) {
    // addAttBtn is one of the rows below, and the page has it only while this variable is defined.
    const zeltest::ScopedEnv button("PLMID_ShowAddAttBtn", "1");
    ASSERT_TRUE(OpenPage());
    EXPECT_EQ(page_->GetStyle(), 0xc0001ul);
    // Each row holds a widget's name, its expected style and its expected justification.
    const std::vector<Styled> widgets{
        {"CreationFrm", 0, 30},
        {"lblIdent", 0, 30},
        {"fldIdent", 0, 30},
        {"EnvListLbl", 0, 30},
        {"EnvListCmb", 0x40000, 30},
        {"lblEnvLock", 0, 30},
        {"SiteLabel", 0, 30},
        {"SiteField", 0, 30},
        {"lblIdentLock", 0, 30},
        {"CreationButton", 0, 30},
        {"lblINewLock", 0, 2},
        {"DuppliFrm", 0, 30},
        {"DuplicationRadBtn", 0, 30},
        {"ShowPreviewRadBtn", 0, 30},
        {"NewVersionFrm", 0, 30},
        {"NewVersionRadBtn", 0, 30},
        {"lblINewVersionFrmLock", 0, 2},
        {"ShowAttsFrame", 0xc0001, 30},
        {"lblShowAtts", 0, 122},
        {"fldShowAtts", 0, 30},
        {"addAttBtn", 0, 30},
        {"ShowRevAndMatFirstRadBtn", 0, 30},
        {"ShowResultsFrm", 0, 30},
        {"ShowResultsRadBtn", 0, 30},
        {"ShowResultsSpinner", 0x40000, 30},
    };
    ExpectStyles(widgets, Missing::Fails);
    for (const char* name : {"CreationFrm", "DuppliFrm", "NewVersionFrm", "ShowResultsFrm"})
        EXPECT_EQ(dynamic_cast<ZELDlgToolsOptionsFrame*>(Widget(name))->GetIconName(), ZELString("I_Empty"))
            << name;

    // The three widgets of the attributes row sit on the section's row number in their own frame.
    for (const char* name : {"lblShowAtts", "fldShowAtts", "addAttBtn"}) {
        // GetGridConstraints fills the object passed to it, so each widget gets a fresh one and
        // cannot pass on the values of the widget before it.
        ZELDlgGridConstraints grid;
        Widget(name)->GetGridConstraints(grid);
        EXPECT_EQ(grid.row, 1) << name;
    }
    EXPECT_EQ(Widget("fldShowAtts")->GetVisibleTextWidth(), 25);
    // Half the longest display name ("Production"), plus one.
    EXPECT_EQ(Widget("EnvListCmb")->GetVisibleTextWidth(), 6);

    auto* spinner = dynamic_cast<ZELDlgSpinner*>(Widget("ShowResultsSpinner"));
    EXPECT_EQ(spinner->GetMinimum(), 0.0f);
    EXPECT_EQ(spinner->GetMaximum(), 100.0f);
    EXPECT_EQ(spinner->GetSteps(), 10);
    EXPECT_EQ(spinner->GetFormat(), ZELString("%4.0f"));
}

// Each page class answers its own resource file first and its base's next; the dialog has its own.
TEST_F(IdentPageTest, TakesItsTextsFromItsResourceChainAndCatalog) {
    // The button is needed further down, where a click on it opens the dialog whose texts are
    // checked.
    const zeltest::ScopedEnv button("PLMID_ShowAddAttBtn", "1");
    ASSERT_TRUE(OpenPage());
    EXPECT_EQ(page_->GetResourceFilename(0), ZELString("ZELHXNIdentificationDlg"));
    // A negative index answers as 0 does, and 2, one past the end of the two-file chain, gives an
    // empty name.
    EXPECT_EQ(page_->GetResourceFilename(-3), ZELString("ZELHXNIdentificationDlg"));
    EXPECT_EQ(page_->GetResourceFilename(1), ZELString("ZELHXNIdentificationOptionsDlg"));
    EXPECT_EQ(page_->GetResourceFilename(2), ZELString());
    // The page's own file names the page; the base's names its widgets.
    EXPECT_EQ(page_->GetTitle().ConvertToUTF8(), "Identification");
    // Only the presence of a text is checked, so the wording in the resource files can change
    // without touching this test.
    EXPECT_THAT(Widget("CreationButton")->GetTitle().ConvertToUTF8(), ::testing::Not(IsEmpty()));

    zelbench::Click(Widget("addAttBtn"));
    ZELDialog* dialog = AttributeDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetResourceFilename(0), ZELString("ZELPLMDlgAddAttribute"));
    EXPECT_EQ(dialog->GetResourceFilename(1), ZELString());
    // kRepository serves here as the name of a widget, not of a repository. The lookup reaches the
    // dialog's widgets because it falls back to the dialog after the page.
    for (const char* name : {"AddAttribute", "lblAtt", kRepository})
        EXPECT_THAT(Widget(name)->GetTitle().ConvertToUTF8(), ::testing::Not(IsEmpty())) << name;

    // Other tests compare widgets with these catalog texts; an empty one would let an empty field
    // pass there.
    for (const char* key : {"DefaultIdent", "DefaultPLMSite", "DefaultShowAtts"})
        EXPECT_THAT(CatalogText(key), ::testing::Not(IsEmpty())) << key;
}

// Nothing stored anywhere: the fallbacks, and the catalog texts that Build set.
TEST_F(IdentPageTest, ShowsTheFallbacksWhenNothingIsStored) {
    // The library shows what an earlier page of its process handed over.
    if (!zeltest::RunsInOwnProcess()) return;
    ASSERT_TRUE(OpenPage());
    for (const auto& [name, shown] :
         std::vector<std::pair<std::string, std::string>>{{"DuplicationRadBtn", "checked"},
                                                          {"ShowPreviewRadBtn", "checked"},
                                                          {"NewVersionRadBtn", "unchecked"},
                                                          {"ShowRevAndMatFirstRadBtn", "checked"},
                                                          {"ShowResultsRadBtn", "unchecked"},
                                                          {"CreationButton", "unchecked"},
                                                          {"ShowResultsSpinner", "0"},
                                                          {"fldIdent", CatalogText("DefaultIdent")},
                                                          {"SiteField", CatalogText("DefaultPLMSite")},
                                                          {"fldShowAtts", CatalogText("DefaultShowAtts")},
                                                          {"EnvListCmb", "Navigation"}})
        EXPECT_EQ(Shown(name), shown) << name;
    EXPECT_FALSE(IsSensitive("ShowResultsSpinner"));
    EXPECT_THAT(Repo().TakeWrites(), IsEmpty()) << "reading writes nothing when nothing is migrated";
}

TEST_F(IdentPageTest, ShowsTheStoredValues) {
    // Each number differs from the fallback of its key, 40 against 0 for the maximum for example,
    // so a key that the page failed to read would show up below. The values are set before
    // OpenPage, which reads them.
    for (const auto& [key, value] : std::vector<std::pair<std::string, SettingValue>>{
             {"HXNNDupplicateMode", 0},
             {"HXNNShowPreviewMode", 0},
             {"HXNNewVersionMode", 1},
             {"HXNShowAttributesString", std::string("Mass;Title")},
             {"HXNShowRevAndMaturityFirstMode", 0},
             {"HXNShowResultsMode", 1},
             {"HXNShowResultsMax", 40},
             {"KWARNEWImpliciteMode", 0},
             {"PLMSiteIdentifier", std::string("Plant-2")}})
        Repo().Set(key, value);
    // The identification string belongs to the business logic repository, not to the page's own.
    BusinessLogic().Set("IdString", std::string("Name"));
    ASSERT_TRUE(OpenPage());
    for (const auto& [name, shown] : std::vector<std::pair<std::string, std::string>>{
             {"DuplicationRadBtn", "unchecked"},
             {"ShowPreviewRadBtn", "unchecked"},
             {"NewVersionRadBtn", "checked"},
             {"fldShowAtts", "Mass;Title"},
             {"ShowRevAndMatFirstRadBtn", "unchecked"},
             {"ShowResultsRadBtn", "checked"},
             {"ShowResultsSpinner", "40"},
             {"CreationButton", "checked"}, // creation is not implicit
             {"SiteField", "Plant-2"},
             {"fldIdent", "Name"}})
        EXPECT_EQ(Shown(name), shown) << name;
    EXPECT_TRUE(IsSensitive("ShowResultsSpinner"));
}

// A change writes every key of the page, in its order, from the widgets; nothing is saved before OK.
TEST_F(IdentPageTest, AChangeWritesEveryValueOfThePage) {
    ASSERT_TRUE(OpenPage());
    // Checking this button makes the spinner sensitive, and its mode is expected as 1 below.
    zelbench::Click(Widget("ShowResultsRadBtn"));
    // The fraction is cut off, not rounded: 12.9 is stored as 12, where rounding would give 13.
    zelbench::Spin(Widget("ShowResultsSpinner"), 12.9);
    // The click and the spin have already written the keys. Their log is dropped here so that the
    // comparison below sees the writes of the typing alone.
    Repo().TakeWrites();
    // The typed text itself goes to another repository, yet this edit makes the page write all of
    // its own keys.
    zelbench::Type(Widget("fldIdent"), "Ident-7");

    // Comparing whole vectors checks the order and the number of writes too, so a key written
    // twice would fail.
    EXPECT_EQ(Repo().TakeWrites(), kPageKeys);
    const std::vector<std::pair<std::string, SettingValue>> expected{
        {"HXNNDupplicateMode", 1},
        {"HXNNShowPreviewMode", 1},
        {"HXNNewVersionMode", 0},
        {"HXNShowAttributesString", CatalogText("DefaultShowAtts")},
        {"HXNShowRevAndMaturityFirstMode", 1},
        {"HXNShowResultsMode", 1},
        {"HXNShowResultsMax", 12},
        {"KWARNEWImpliciteMode", 1},
        {"PLMSiteIdentifier", CatalogText("DefaultPLMSite")},
    };
    // Get reads the working copy and Saved the saved state. A default SettingValue stands for no
    // value, so each key must have changed in the first and still be missing from the second.
    for (const auto& [key, value] : expected) {
        EXPECT_EQ(Repo().Get(key), value) << key;
        EXPECT_EQ(Repo().Saved(key), SettingValue{}) << key << " saved before OK";
    }
    EXPECT_EQ(BusinessLogic().Get("IdString"), SettingValue{std::string("Ident-7")});
    // The site is written to the preference repository as well as to the setting repository.
    EXPECT_EQ(Preferences().Get("PLMSiteIdentifier"), SettingValue{CatalogText("DefaultPLMSite")});
}

TEST_F(IdentPageTest, CreationButtonStoresWhetherCreationIsImplicit) {
    // The button shows the opposite of the stored value: 1 means implicit creation and leaves it
    // unchecked, 0 means explicit creation and checks it. The two clicks below go from 1 to 0 and
    // back to 1.
    Repo().Set("KWARNEWImpliciteMode", 1);
    ASSERT_TRUE(OpenPage());
    EXPECT_EQ(Shown("CreationButton"), "unchecked");
    zelbench::Click(Widget("CreationButton"));
    EXPECT_EQ(Repo().Get("KWARNEWImpliciteMode"), SettingValue{0});
    zelbench::Click(Widget("CreationButton"));
    EXPECT_EQ(Repo().Get("KWARNEWImpliciteMode"), SettingValue{1});
    // Any other stored value than 1 shows explicit creation.
    Repo().Set("KWARNEWImpliciteMode", 5);
    // The value was changed behind the page's back, so the page has to read again before the
    // button can show it.
    editor_->RefreshEditor();
    EXPECT_EQ(Shown("CreationButton"), "checked");
}

TEST_F(IdentPageTest, ShowResultsGovernsTheSpinner) {
    ASSERT_TRUE(OpenPage());
    ASSERT_FALSE(IsSensitive("ShowResultsSpinner"));
    // One click has two effects checked here: it switches the spinner's sensitivity and writes the
    // mode at once, without waiting for a commit. The second click undoes both.
    zelbench::Click(Widget("ShowResultsRadBtn"));
    EXPECT_TRUE(IsSensitive("ShowResultsSpinner"));
    EXPECT_EQ(Repo().Get("HXNShowResultsMode"), SettingValue{1});
    zelbench::Click(Widget("ShowResultsRadBtn"));
    EXPECT_FALSE(IsSensitive("ShowResultsSpinner"));
    EXPECT_EQ(Repo().Get("HXNShowResultsMode"), SettingValue{0});
}

// Without its preference repository the page writes only the site into the setting repository; without
// its setting repository it reads and writes nothing of it and shows no padlock of it.
TEST_F(IdentPageTest, AMissingRepositoryIsSkipped) {
    // The first half takes away the preference repository and keeps the setting repository; the
    // second half does the reverse. Each removal comes before OpenPage, so the page meets the
    // missing repository from the start.
    zelbench::RemovePreferenceRepository(kRepository);
    ASSERT_TRUE(OpenPage());
    zelbench::Type(Widget("SiteField"), "Plant-9");
    EXPECT_EQ(Repo().TakeWrites(), std::vector<std::string>{"PLMSiteIdentifier"});
    // The identification string is not written either, although its own repository was not
    // removed.
    EXPECT_EQ(BusinessLogic().Get("IdString"), SettingValue{});
    ReleaseEditor();

    // A new page is needed for the second half, so the first editor has been released and the
    // dialog bench is reset before OpenPage runs again.
    zelbench::AddPreferenceRepository(kRepository);
    zelbench::RemoveRepository(kRepository);
    zelbench::ResetDialog();
    ASSERT_TRUE(OpenPage());
    for (const char* lock : {"lblIdentLock", "lblINewLock", "lblINewVersionFrmLock"})
        EXPECT_EQ(Widget(lock), nullptr) << lock;
    // This padlock stays because its setting belongs to the environment repository, which was not
    // removed.
    EXPECT_NE(Widget("lblEnvLock"), nullptr);
    zelbench::Type(Widget("SiteField"), "Plant-9");
    EXPECT_THAT(Repo().TakeWrites(), IsEmpty());
    // Without the setting repository the site does not reach the preference repository either,
    // although that one is back.
    EXPECT_EQ(Preferences().Get("PLMSiteIdentifier"), SettingValue{});
}

// Values that only the preference repository of the same name holds are copied into the setting
// repository each time the page reads, until the setting has a saved value of its own; implicit creation
// is saved at once, so it is migrated once.
struct MigrationCase {
    // Labels the case when a failure prints it.
    const char* name;
    const char* key;
    // Also the value expected in the setting repository after the copy; its type decides which
    // replacement the test later puts into the preference.
    SettingValue preference;
    const char* widget;
    // What the widget shows for the preference. For implicit creation 0 reads "checked", since
    // that button shows the opposite of its key.
    std::string shown;
    // True when the copy is saved during the read itself; false when it stays in the working copy.
    bool savedAtOnce;
};

// GoogleTest finds this overload through the argument's namespace, so it must stay in the same one
// as the type. Without it a failing case would not be named by its readable label.
void PrintTo(const MigrationCase& c, std::ostream* out) {
    *out << c.name;
}

// Joins the page's helpers with the parameter interface, so that TEST_P can use both.
class MigrationTest : public IdentPageTest, public ::testing::WithParamInterface<MigrationCase> {};

// Follows one key through three reads: the first copies the preference, the second copies it again
// unless the first one saved it, and the third must ignore a changed preference because the
// setting is saved by then.
TEST_P(MigrationTest, CopiesThePreferenceUntilTheSettingIsSaved) {
    const MigrationCase& c = GetParam();
    Preferences().Set(c.key, c.preference);
    ASSERT_TRUE(OpenPage());

    EXPECT_EQ(Shown(c.widget), c.shown);
    EXPECT_EQ(Repo().Get(c.key), c.preference) << "copied into the working copy";
    EXPECT_EQ(Repo().Saved(c.key), c.savedAtOnce ? c.preference : SettingValue{});

    // The next read copies the preference again, unless the setting was saved meanwhile.
    Repo().Unset(c.key);
    // For HXNShowResultsMax the preference 7 comes back after Unset. For KWARNEWImpliciteMode the
    // first read saved the value, so nothing is copied and the key stays without a value.
    editor_->RefreshEditor();
    EXPECT_EQ(Repo().Get(c.key), c.savedAtOnce ? SettingValue{} : c.preference);

    // Once the setting is saved, the setting wins over the preference.
    Repo().Set(c.key, c.preference);
    Repo().Save();
    // The new preference differs from the old one but keeps its type, 7 becoming 9 and
    // "Mass;Owner" becoming "z". A value of another type would not be migrated anyway and would
    // prove nothing about which repository wins.
    Preferences().Set(c.key, std::holds_alternative<int>(c.preference) ? SettingValue{9} : SettingValue{"z"});
    editor_->RefreshEditor();
    EXPECT_EQ(Shown(c.widget), c.shown);
    EXPECT_EQ(Repo().Get(c.key), c.preference);
}

// The numbers are chosen to differ from the fallbacks, so a widget that shows the expected text
// must have received the migrated value.
INSTANTIATE_TEST_SUITE_P(
    Keys, MigrationTest,
    ::testing::Values(
        MigrationCase{"ResultsMaximum", "HXNShowResultsMax", 7, "ShowResultsSpinner", "7", false},
        MigrationCase{"AttributesString", "HXNShowAttributesString", std::string("Mass;Owner"), "fldShowAtts",
                      "Mass;Owner", false},
        MigrationCase{"Duplication", "HXNNDupplicateMode", 0, "DuplicationRadBtn", "unchecked", false},
        MigrationCase{"Preview", "HXNNShowPreviewMode", 0, "ShowPreviewRadBtn", "unchecked", false},
        MigrationCase{"NewVersion", "HXNNewVersionMode", 1, "NewVersionRadBtn", "checked", false},
        MigrationCase{"RevisionFirst", "HXNShowRevAndMaturityFirstMode", 0, "ShowRevAndMatFirstRadBtn",
                      "unchecked", false},
        MigrationCase{"ShowResults", "HXNShowResultsMode", 1, "ShowResultsRadBtn", "checked", false},
        MigrationCase{"ImplicitCreation", "KWARNEWImpliciteMode", 0, "CreationButton", "checked", true}),
    CaseName{});

// A preference of another type than the key's is not migrated; the key keeps its fallback.
TEST_F(IdentPageTest, APreferenceOfTheWrongTypeIsNotMigrated) {
    // The text "7" is not converted to the number 7, nor the number 3 below to a text; both keys
    // also stay without a value in the setting repository.
    Preferences().Set("HXNShowResultsMax", std::string("7"));
    Preferences().Set("HXNShowAttributesString", 3);
    ASSERT_TRUE(OpenPage());
    EXPECT_EQ(Shown("ShowResultsSpinner"), "0");
    EXPECT_EQ(Shown("fldShowAtts"), CatalogText("DefaultShowAtts"));
    EXPECT_EQ(Repo().Get("HXNShowResultsMax"), SettingValue{});
    EXPECT_EQ(Repo().Get("HXNShowAttributesString"), SettingValue{});
}

TEST_F(IdentPageTest, TheSiteIsReadFromTheSettingRepositoryOnly) {
    // Unlike the migrated keys, a site found only in the preference repository is ignored, even
    // though a change of the page writes the site there.
    Preferences().Set("PLMSiteIdentifier", std::string("FromPreference"));
    ASSERT_TRUE(OpenPage());
    EXPECT_EQ(Shown("SiteField"), CatalogText("DefaultPLMSite"));
}

// The session's current environment is preselected; one that the list lacks, or none, selects line 0.
TEST_F(IdentPageTest, PreselectsTheCurrentEnvironment) {
    // The library preselects the environment that an earlier page of its process handed over.
    if (!zeltest::RunsInOwnProcess()) return;
    struct Case {
        const char* current;
        const char* shown;
    };
    for (const Case& c :
         {Case{"HXNProduction", "Production"}, Case{"Elsewhere", "Navigation"}, Case{"", "Navigation"}}) {
        SCOPED_TRACE(c.current);
        zelbench::Session().current = c.current;
        zelbench::ResetDialog();
        ReleaseEditor();
        ASSERT_TRUE(OpenPage());
        EXPECT_EQ(Shown("EnvListCmb"), c.shown);
    }
}

TEST_F(IdentPageTest, AFailingEnvironmentListLeavesTheComboEmpty) {
    zelbench::Session().listFails = true;
    ASSERT_TRUE(OpenPage());
    auto* combo = dynamic_cast<ZELDlgCombo*>(Widget("EnvListCmb"));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetLineCount(), 0);
    // Without lines there is no longest name to measure, and the width is 0 rather than half of
    // nothing plus one.
    EXPECT_EQ(combo->GetVisibleTextWidth(), 0);
}

TEST_F(IdentPageTest, WithoutMetadataServiceTheComboStaysEmpty) {
    // A missing service has the same outcome as a failing list: the page still opens and its combo
    // exists without lines.
    zelbench::Session().metadataAvailable = false;
    ASSERT_TRUE(OpenPage());
    EXPECT_EQ(dynamic_cast<ZELDlgCombo*>(Widget("EnvListCmb"))->GetLineCount(), 0);
}

} // namespace
} // namespace identpage
