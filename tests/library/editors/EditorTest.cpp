// The three settings editors driven as the options dialog drives them, observed on the setting
// repositories of a fresh pair of store files, on the session, and on what the host received.
#include "PluginTest.h"
#include "TestFiles.h"

#include "ZELIUserSettings.h"
#include "ZELUserSettingsManager.h"
#include "zelbench/Session.h"
#include "zelbench/Settings.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using zelbench::Repository;
using zelbench::SettingValue;

// The same key is used in several repositories at once, so a test tells the values apart by the
// repository's name alone.
const std::string kKey = "HXNTestKey";

// A setting has three states here: the working copy (Get), the last mark that a rollback returns
// to (Committed) and what the store file holds (Saved). The tests set the working copy, call one
// editor method and compare the three.
class EditorTest : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        Reopen();
    }

    // The test's files opened (again), as the next session of the host opens them.
    void Reopen() {
        // Drops what is in memory first, so a value read after Reopen can only have come from the
        // store files.
        zelbench::ResetSettings();
        // The names stay the same within a test, so a second call finds what was saved before; the
        // folder belongs to the fixture object, so each test starts with empty stores.
        zelbench::OpenStores(folder_.File("settings.db"), folder_.File("admin.db"), false);
    }

    static Ref<ZELIUserSettings> Editor(const char* name) {
        Ref<ZELIUserSettings> editor(zelbench::CreateEditor(name));
        EXPECT_NE(editor, nullptr) << name;
        return editor;
    }

    zeltest::TempFolder folder_;
};

// Each editor with the repositories it commits, cancels and resets.
struct EditorCase {
    const char* editor;
    const char* repository;
    bool marksAtConstruction; // Commit(0) on the repository when the editor is made
};

// The flag selects the expected values in the tests below: true for the two editors that mark
// their repository when they are made, false for "ZELHXNMainEditor".
const EditorCase kEditorCases[] = {
    {"ZELHXNIdentificationEditor", "HXNIdentificationSettingDlg", true},
    {"ZELHXNMainEditor", "JR4HXNNOpen", false},
    {"ZELHXNSaveEditor", "HXNPropagate", true},
};

class EachEditorTest : public EditorTest, public ::testing::WithParamInterface<EditorCase> {};

TEST_P(EachEditorTest, ConstructionMarksTheRepositoryOrNot) {
    const Repository repository(GetParam().repository);
    // Set before the editor is made, so that a mark at construction has a value to catch:
    // Committed is then 3, and without a mark it is empty.
    ASSERT_TRUE(repository.Set(kKey, 3));
    const Ref<ZELIUserSettings> editor = Editor(GetParam().editor);
    EXPECT_EQ(repository.Committed(kKey), GetParam().marksAtConstruction ? SettingValue(3) : SettingValue());
}

TEST_P(EachEditorTest, CommitMakesTheWorkingCopyPermanent) {
    const Ref<ZELIUserSettings> editor = Editor(GetParam().editor);
    ASSERT_TRUE(Repository(GetParam().repository).Set(kKey, 11));
    editor->CommitEditor();
    EXPECT_EQ(Repository(GetParam().repository).Saved(kKey), SettingValue(11));
    // Checks the file as well as the bench's view of it: after reopening, 11 has to come back as
    // the working copy.
    Reopen();
    EXPECT_EQ(Repository(GetParam().repository).Get(kKey), SettingValue(11));
}

// Cancel returns to the last mark: the construction's for the editors that mark there, the loaded state
// (or the last commit) for the open editor.
TEST_P(EachEditorTest, CancelReturnsToTheLastMark) {
    const Repository repository(GetParam().repository);
    ASSERT_TRUE(repository.Set(kKey, 1));
    // Puts 1 in the file and reopens it, so that 1 is the loaded state. Then 2 is set before the
    // editor exists and 3 after, which gives every possible mark a value of its own: a cancel
    // shows 2 if construction marked and 1 if it did not.
    repository.Commit();
    repository.Save();
    Reopen();
    ASSERT_TRUE(repository.Set(kKey, 2)); // before the editor exists
    const Ref<ZELIUserSettings> editor = Editor(GetParam().editor);
    ASSERT_TRUE(repository.Set(kKey, 3));
    editor->CancelEditor();
    const SettingValue expected = GetParam().marksAtConstruction ? SettingValue(2) : SettingValue(1);
    EXPECT_EQ(repository.Get(kKey), expected);
    EXPECT_EQ(repository.Committed(kKey), expected) << "marked again";
    EXPECT_EQ(repository.Saved(kKey), SettingValue(1)) << "a cancel saves nothing";
}

// The open editor marks when it commits, so a later cancel keeps the commit; the other two commit by
// saving only, and a later cancel returns the working copy to the construction's mark.
TEST_P(EachEditorTest, CancelAfterACommitReturnsToTheLastMark) {
    // The editor is made while the repository is still empty, so a mark at construction holds no
    // value for either key.
    const Ref<ZELIUserSettings> editor = Editor(GetParam().editor);
    const Repository repository(GetParam().repository);
    ASSERT_TRUE(repository.Set(kKey, 5));
    editor->CommitEditor();
    ASSERT_TRUE(repository.Set(kKey, 6));
    ASSERT_TRUE(repository.Set("HXNOtherKey", 7));
    // For a marking editor the working copy goes back to empty, for the open editor to the
    // committed 5. "HXNOtherKey" was set after every mark and disappears in both cases, and the
    // saved 5 stays in both.
    editor->CancelEditor();
    EXPECT_EQ(repository.Get(kKey), GetParam().marksAtConstruction ? SettingValue() : SettingValue(5));
    EXPECT_EQ(repository.Get("HXNOtherKey"), SettingValue());
    EXPECT_EQ(repository.Saved(kKey), SettingValue(5));
}

TEST_P(EachEditorTest, ResetPutsTheAdministratorValuesBack) {
    const Ref<ZELIUserSettings> editor = Editor(GetParam().editor);
    const Repository repository(GetParam().repository);
    repository.SetAdminValue(kKey, 7);
    ASSERT_TRUE(repository.Set(kKey, 3));
    // This key has no administrator value, so the reset removes it instead of leaving the 4.
    ASSERT_TRUE(repository.Set("HXNUnadministered", 4));
    editor->ResetEditorToAdminValues();
    EXPECT_EQ(repository.Get(kKey), SettingValue(7));
    EXPECT_EQ(repository.Get("HXNUnadministered"), SettingValue());
}

TEST_P(EachEditorTest, AMissingRepositoryIsSkipped) {
    const Ref<ZELIUserSettings> editor = Editor(GetParam().editor);
    const Repository repository(GetParam().repository);
    repository.SetAdminValue(kKey, 7);
    ASSERT_TRUE(repository.Set(kKey, 3));
    // From here on the editor finds no repository. Each of the four calls has to cope with that,
    // and what they did or left alone can be read only after the repository is added again.
    zelbench::RemoveRepository(GetParam().repository);
    editor->RefreshEditor();
    editor->CommitEditor();
    editor->CancelEditor();
    editor->ResetEditorToAdminValues();
    zelbench::AddRepository(GetParam().repository);
    // A rollback would have removed the 3 and a reset would have made it 7, so the unchanged value
    // rules out both.
    EXPECT_EQ(repository.Get(kKey), SettingValue(3)) << "neither rolled back nor reset";
    EXPECT_EQ(repository.Saved(kKey), SettingValue()) << "not saved";
}

TEST_P(EachEditorTest, BuildWithoutParentBuildsNothing) {
    const Ref<ZELIUserSettings> editor = Editor(GetParam().editor);
    // Counted after the editor is made, so that the editor itself is not part of the difference.
    const int objectsBefore = zelbench::LiveObjects();
    editor->BuildEditor(nullptr);
    // A refresh without a page must not create widgets or write default values either; the empty
    // key list below shows the latter.
    editor->RefreshEditor();
    EXPECT_EQ(zelbench::LiveObjects(), objectsBefore);
    EXPECT_EQ(Repository(GetParam().repository).Keys(), std::vector<std::string>{});
}

// The editor's name becomes the end of the test name. GoogleTest accepts only letters, digits and
// underscores there and wants each name once, which a new entry in the table has to respect.
INSTANTIATE_TEST_SUITE_P(Editors, EachEditorTest, ::testing::ValuesIn(kEditorCases),
                         [](const auto& info) { return std::string(info.param.editor); });

// Each editor is asked to close its window. The bench lists the requests that reached the host in
// order, and "ZELHXNMainEditor" is missing from them.
TEST_F(EditorTest, OnlyTheOpenEditorKeepsItsWindowOpen) {
    for (const char* name : {"ZELHXNIdentificationEditor", "ZELHXNMainEditor", "ZELHXNSaveEditor"})
        Editor(name)->CloseWindowFromEditor();
    EXPECT_EQ(zelbench::CloseRequests(),
              (std::vector<std::string>{"ZELHXNIdentificationEditor", "ZELHXNSaveEditor"}));
}

// The identification editor's commit, cancel and reset also handle the session environment's and the
// business logic's repositories, and apply the pending identification to the session.
TEST_F(EditorTest, IdentificationCancelRollsBackItsThreeRepositories) {
    const Ref<ZELIUserSettings> editor = Editor("ZELHXNIdentificationEditor");
    for (const char* name :
         {"HXNIdentificationSettingDlg", "PLMBusinessLogic", "PLMSessionEnvironmentHelpers"})
        ASSERT_TRUE(Repository(name).Set(kKey, 1)) << name;
    // A repository the editor has no part in, as the counterpart: the cancel must leave its value
    // alone.
    Repository("HXNUnrelated").Set(kKey, 1);
    // The values were set after the editor was made, so all three repositories return to marks
    // that hold nothing.
    editor->CancelEditor();
    for (const char* name :
         {"HXNIdentificationSettingDlg", "PLMBusinessLogic", "PLMSessionEnvironmentHelpers"})
        EXPECT_EQ(Repository(name).Get(kKey), SettingValue()) << name;
    EXPECT_EQ(Repository("HXNUnrelated").Get(kKey), SettingValue(1));
}

TEST_F(EditorTest, IdentificationCommitSavesTheSettingsAndSessionRepositories) {
    const Ref<ZELIUserSettings> editor = Editor("ZELHXNIdentificationEditor");
    for (const char* name :
         {"HXNIdentificationSettingDlg", "PLMBusinessLogic", "PLMSessionEnvironmentHelpers"})
        ASSERT_TRUE(Repository(name).Set(kKey, 4)) << name;
    editor->CommitEditor();
    EXPECT_EQ(Repository("HXNIdentificationSettingDlg").Saved(kKey), SettingValue(4));
    EXPECT_EQ(Repository("PLMSessionEnvironmentHelpers").Saved(kKey), SettingValue(4));
    EXPECT_EQ(Repository("PLMBusinessLogic").Saved(kKey), SettingValue(4))
        << "saved by the session when it keeps the identification string";
    // The empty identification string is written; as the key's default, it leaves the key without a value
    // of the user's.
    const std::vector<std::string> written = Repository("PLMBusinessLogic").TakeWrites();
    EXPECT_NE(std::find(written.begin(), written.end(), "IdString"), written.end());
    EXPECT_EQ(Repository("PLMBusinessLogic").Saved("IdString"), SettingValue());
}

TEST_F(EditorTest, IdentificationResetLeavesTheBusinessLogicRepository) {
    const Ref<ZELIUserSettings> editor = Editor("ZELHXNIdentificationEditor");
    for (const char* name :
         {"HXNIdentificationSettingDlg", "PLMBusinessLogic", "PLMSessionEnvironmentHelpers"}) {
        Repository(name).SetAdminValue(kKey, 8);
        ASSERT_TRUE(Repository(name).Set(kKey, 2)) << name;
    }
    // Reset reaches fewer repositories than cancel: the business logic keeps the user's 2 although
    // an administrator value of 8 is there.
    editor->ResetEditorToAdminValues();
    EXPECT_EQ(Repository("HXNIdentificationSettingDlg").Get(kKey), SettingValue(8));
    EXPECT_EQ(Repository("PLMSessionEnvironmentHelpers").Get(kKey), SettingValue(8));
    EXPECT_EQ(Repository("PLMBusinessLogic").Get(kKey), SettingValue(2));
}

// No page has handed anything over in this process: the pending values are empty and applied as such.
TEST_F(EditorTest, IdentificationCommitAppliesThePendingIdentification) {
    const Ref<ZELIUserSettings> editor = Editor("ZELHXNIdentificationEditor");
    editor->CommitEditor();
    const zelbench::SessionState& session = zelbench::Session();
    EXPECT_EQ(session.identificationString, std::optional<std::string>(""));
    EXPECT_EQ(session.identificationType, "") << "for every object type";
    EXPECT_EQ(session.environmentRequests, std::vector<std::string>{""});
    EXPECT_EQ(session.current, "HXN") << "an empty identifier names no environment";
    EXPECT_EQ(zelbench::PreferenceRepository("PLMBusinessLogic").Saved("IdString"),
              SettingValue(std::string()));
    Reopen();
    EXPECT_TRUE(zelbench::PreferenceRepository("PLMBusinessLogic").Has("IdString", "ZELUnicodeString"));
}

TEST_F(EditorTest, IdentificationWithoutSessionServiceOnlySaves) {
    // Switched off only while the editor is made. As the service is back before the commit, the
    // missing calls show that the editor does not ask for it again.
    zelbench::Session().available = false;
    const Ref<ZELIUserSettings> editor = Editor("ZELHXNIdentificationEditor");
    zelbench::Session().available = true; // the editor asked once, at construction
    ASSERT_TRUE(Repository("HXNIdentificationSettingDlg").Set(kKey, 1));
    ASSERT_TRUE(Repository("PLMSessionEnvironmentHelpers").Set(kKey, 2));
    editor->CommitEditor();
    EXPECT_EQ(zelbench::Session().identificationString, std::nullopt);
    EXPECT_TRUE(zelbench::Session().environmentRequests.empty());
    // Nothing is stored under "IdString", not even an empty text, while the two other repositories
    // are saved as usual.
    EXPECT_EQ(zelbench::PreferenceRepository("PLMBusinessLogic").Saved("IdString"), SettingValue());
    EXPECT_EQ(Repository("HXNIdentificationSettingDlg").Saved(kKey), SettingValue(1));
    EXPECT_EQ(Repository("PLMSessionEnvironmentHelpers").Saved(kKey), SettingValue(2));
}

TEST_F(EditorTest, IdentificationCommitWithoutTheBusinessLogicPreferencesStillAppliesTheRest) {
    const Ref<ZELIUserSettings> editor = Editor("ZELHXNIdentificationEditor");
    // Takes away two targets of the commit, the preferences that would hold "IdString" and the
    // page's own repository. The session must still get both values and the environment repository
    // must still be saved.
    zelbench::RemovePreferenceRepository("PLMBusinessLogic");
    zelbench::RemoveRepository("HXNIdentificationSettingDlg");
    ASSERT_TRUE(Repository("PLMSessionEnvironmentHelpers").Set(kKey, 2));
    editor->CommitEditor();
    EXPECT_EQ(zelbench::Session().identificationString, std::optional<std::string>(""));
    EXPECT_EQ(zelbench::Session().environmentRequests.size(), 1u);
    EXPECT_EQ(Repository("PLMSessionEnvironmentHelpers").Saved(kKey), SettingValue(2));
    // Added back only so that it can be read; the absent value shows that the commit wrote nothing
    // to it.
    zelbench::AddPreferenceRepository("PLMBusinessLogic");
    EXPECT_EQ(zelbench::PreferenceRepository("PLMBusinessLogic").Saved("IdString"), SettingValue());
}

TEST_F(EditorTest, DumpModeIsWhatTheBenchSays) {
    EXPECT_EQ(ZELUserSettingsManager::ReadDumpMode(), 0);
    zelbench::SetDumpMode(1);
    EXPECT_EQ(ZELUserSettingsManager::ReadDumpMode(), 1);
    // The dump mode is part of the state this resets, so the 1 set above does not carry over.
    zelbench::ResetObjectModeler();
    EXPECT_EQ(ZELUserSettingsManager::ReadDumpMode(), 0);
}

} // namespace
