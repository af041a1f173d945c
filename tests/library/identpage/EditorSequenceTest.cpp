// The identification editor's requests in the orders the options dialog sends them: OK, Cancel, reset
// followed by refresh, and what the page hands over to the editor in between.
#include "IdentPageHarness.h"

#include "ZELIUserSettings.h"
#include "zelbench/Dialog.h"
#include "zelbench/ObjectModeler.h"
#include "zelbench/Session.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace identpage {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using zelbench::SettingValue;

// The defaults that a refresh after a reset shows and saves, key by key.
const std::map<std::string, SettingValue> kDefaults{
    {"HXNNDupplicateMode", 1},
    {"HXNNShowPreviewMode", 1},
    {"HXNNewVersionMode", 0},
    {"HXNShowAttributesString", std::string()},
    {"HXNShowRevAndMaturityFirstMode", 1},
    {"HXNShowResultsMode", 1},
    {"HXNShowResultsMax", 3},
    {"KWARNEWImpliciteMode", 0},
};
// Those of them that differ from the key's default in the schema: the others, written with the value the
// reset key inherits, stay without a value of the user's.
const std::set<std::string> kDefaultsKept{"HXNShowResultsMode", "HXNShowResultsMax", "KWARNEWImpliciteMode"};

class EditorSequenceTest : public IdentPageTest {
protected:
    // A user who saved a limit of 9 results and the identification string "Stored" in an earlier session,
    // and works in "HXNDesign".
    void StoreUserSettings() {
        Repo().Set("HXNShowResultsMode", 1);
        Repo().Set("HXNShowResultsMax", 9);
        Repo().Save();
        BusinessLogic().Set("IdString", std::string("Stored"));
        BusinessLogic().Save();
        ReopenStores();
        zelbench::Session().current = "HXNDesign";
    }
};

TEST_F(EditorSequenceTest, ResetResetRefreshAppliesTheDefaultsOnceAndTheNextRefreshReads) {
    // A reset that an earlier editor of its process left pending would apply at the first refresh.
    if (!zeltest::RunsInOwnProcess()) return;
    StoreUserSettings();
    ASSERT_TRUE(OpenPage());
    ASSERT_EQ(Shown("ShowResultsSpinner"), "9");
    ASSERT_EQ(Shown("EnvListCmb"), "Design");

    editor_->ResetEditorToAdminValues();
    editor_->ResetEditorToAdminValues();
    editor_->RefreshEditor();

    for (const auto& [key, value] : kDefaults) {
        const SettingValue kept = kDefaultsKept.count(key) ? value : SettingValue{};
        EXPECT_EQ(Repo().Saved(key), kept) << key << " saved at once";
        EXPECT_EQ(Repo().Get(key), kept) << key;
    }
    EXPECT_EQ(Shown("ShowResultsSpinner"), "3");
    EXPECT_TRUE(IsSensitive("ShowResultsSpinner"));
    EXPECT_EQ(Shown("ShowResultsRadBtn"), "checked");
    EXPECT_EQ(Shown("CreationButton"), "checked");
    EXPECT_EQ(Shown("fldShowAtts"), "");
    EXPECT_EQ(Shown("fldIdent"), "");
    EXPECT_EQ(Shown("EnvListCmb"), "Navigation");
    // The page sets the default environment; the editor applies the empty identification string.
    const zelbench::SessionState& session = zelbench::Session();
    EXPECT_THAT(session.environmentRequests, ElementsAre("HXN"));
    EXPECT_EQ(session.current, "HXN");
    EXPECT_EQ(session.identificationString, std::optional<std::string>(""));
    EXPECT_EQ(zelbench::PreferenceRepository(kBusinessLogic).Saved("IdString"), SettingValue{std::string()});

    Repo().Set("HXNShowResultsMax", 9);
    editor_->RefreshEditor();
    EXPECT_EQ(Shown("ShowResultsSpinner"), "9") << "the second refresh reads";
    EXPECT_THAT(session.environmentRequests, ElementsAre("HXN")) << "the defaults were applied once";
}

TEST_F(EditorSequenceTest, InDumpModeResetThenRefreshReads) {
    StoreUserSettings();
    Repo().SetAdminValue("HXNShowResultsMax", 5);
    zelbench::SetDumpMode(1);
    ASSERT_TRUE(OpenPage());

    editor_->ResetEditorToAdminValues();
    editor_->RefreshEditor();

    EXPECT_EQ(Shown("ShowResultsSpinner"), "5") << "the administrator's value, read";
    EXPECT_EQ(Repo().Saved("HXNShowResultsMax"), SettingValue{9});
    EXPECT_EQ(Repo().Saved("KWARNEWImpliciteMode"), SettingValue{});
    EXPECT_THAT(zelbench::Session().environmentRequests, IsEmpty());
    EXPECT_EQ(zelbench::Session().identificationString, std::nullopt);
}

// A refresh before any page exists leaves the reset pending for the first refresh that has a page.
TEST_F(EditorSequenceTest, ARefreshBeforeBuildKeepsTheResetPending) {
    StoreUserSettings();
    editor_ = zelbench::CreateEditor("ZELHXNIdentificationEditor");
    ASSERT_NE(editor_, nullptr);
    editor_->ResetEditorToAdminValues();
    editor_->RefreshEditor();
    EXPECT_EQ(Repo().Saved("HXNShowResultsMax"), SettingValue{9});

    ASSERT_TRUE(OpenPage());
    EXPECT_EQ(Shown("ShowResultsSpinner"), "3");
    EXPECT_EQ(Repo().Saved("HXNShowResultsMax"), SettingValue{3});
}

TEST_F(EditorSequenceTest, OKAppliesTheIdentificationStringAndTheEnvironmentAndSaves) {
    ASSERT_TRUE(OpenPage());
    Repo().TakeWrites();
    zelbench::Select(Widget("EnvListCmb"), 2);
    EXPECT_THAT(Repo().TakeWrites(), IsEmpty()) << "choosing an environment writes nothing";
    EXPECT_THAT(BusinessLogic().TakeWrites(), IsEmpty());
    EXPECT_THAT(zelbench::Session().environmentRequests, IsEmpty()) << "applied at OK only";

    zelbench::Type(Widget("fldIdent"), "PLM-Name");
    zelbench::Click(Widget("NewVersionRadBtn"));
    const Applied applied = Commit();

    EXPECT_EQ(applied.identificationString, std::optional<std::string>("PLM-Name"));
    EXPECT_EQ(applied.environment, "HXNProduction");
    EXPECT_EQ(zelbench::Session().current, "HXNProduction");
    EXPECT_EQ(Repo().Saved("HXNNewVersionMode"), SettingValue{1});
    EXPECT_EQ(BusinessLogic().Saved("IdString"), SettingValue{std::string("PLM-Name")});
    EXPECT_EQ(zelbench::PreferenceRepository(kBusinessLogic).Saved("IdString"),
              SettingValue{std::string("PLM-Name")});

    // The next session shows what OK applied.
    ReleaseEditor();
    zelbench::ResetDialog();
    ReopenStores();
    ASSERT_TRUE(OpenPage());
    EXPECT_EQ(Shown("fldIdent"), "PLM-Name");
    EXPECT_EQ(Shown("NewVersionRadBtn"), "checked");
    EXPECT_EQ(Shown("EnvListCmb"), "Production");
}

TEST_F(EditorSequenceTest, CancelRollsTheThreeRepositoriesBack) {
    StoreUserSettings();
    ASSERT_TRUE(OpenPage());
    zelbench::Repository environments(kEnvironmentRepository);
    environments.Set("CurrentEnvironment", std::string("HXNProduction"));
    zelbench::Type(Widget("fldIdent"), "Changed");
    zelbench::Click(Widget("ShowResultsRadBtn"));
    ASSERT_EQ(Repo().Get("HXNShowResultsMode"), SettingValue{0});

    editor_->CancelEditor();

    EXPECT_EQ(Repo().Get("HXNShowResultsMode"), SettingValue{1});
    EXPECT_EQ(Repo().Get("HXNNDupplicateMode"), SettingValue{});
    EXPECT_EQ(BusinessLogic().Get("IdString"), SettingValue{std::string("Stored")});
    EXPECT_EQ(environments.Get("CurrentEnvironment"), SettingValue{});
    editor_->RefreshEditor();
    EXPECT_EQ(Shown("ShowResultsRadBtn"), "checked");
    EXPECT_EQ(Shown("fldIdent"), "Stored");
}

// The page hands over the identification string it shows: an OK that changed nothing keeps it.
TEST_F(EditorSequenceTest, OKWithoutAChangeKeepsTheStoredIdentification) {
    // The library applies what an earlier page of its process handed over.
    if (!zeltest::RunsInOwnProcess()) return;
    StoreUserSettings();
    ASSERT_TRUE(OpenPage());
    const Applied applied = Commit();
    EXPECT_EQ(applied.identificationString, std::optional<std::string>("Stored"));
    EXPECT_EQ(applied.environment, "HXNDesign");
    EXPECT_EQ(BusinessLogic().Saved("IdString"), SettingValue{std::string("Stored")});
}

// The environment handed over is the one of the selected line; without a selected line there is none.
TEST_F(EditorSequenceTest, WithoutASelectedEnvironmentNoneIsHandedOver) {
    zelbench::Session().listFails = true;
    ASSERT_TRUE(OpenPage());
    zelbench::Session().listFails = false;
    zelbench::Type(Widget("fldIdent"), "Unlisted");
    const Applied applied = Commit();
    EXPECT_EQ(applied.identificationString, std::optional<std::string>("Unlisted"));
    EXPECT_EQ(applied.environment, "");
    EXPECT_EQ(zelbench::Session().current, "HXN") << "an empty identifier names no environment";
}

TEST_F(EditorSequenceTest, AFailingEnvironmentListHandsOverNoEnvironment) {
    ASSERT_TRUE(OpenPage());
    zelbench::Select(Widget("EnvListCmb"), 1);
    zelbench::Session().listFails = true;
    zelbench::Type(Widget("fldIdent"), "Failing");
    EXPECT_EQ(Commit().environment, "");
}

// The pending environment outlives the editor: a later page of the same run preselects it.
TEST_F(EditorSequenceTest, ALaterPagePreselectsTheEnvironmentHandedOver) {
    ASSERT_TRUE(OpenPage());
    zelbench::Select(Widget("EnvListCmb"), 2);
    ReleaseEditor();
    zelbench::ResetDialog();

    ASSERT_TRUE(OpenPage());
    EXPECT_EQ(zelbench::Session().current, "HXN");
    EXPECT_EQ(Shown("EnvListCmb"), "Production");
}

} // namespace
} // namespace identpage
