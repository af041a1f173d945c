// The schema's lock groups against the pages' padlocks: each padlock of every page, pressed in an
// administrator's session, locks exactly the lock group of its key (the key alone when it has none), and
// pressed again unlocks them; and every lock group is some padlock's.
#include "HostTest.h"
#include "SettingsSchema.h"
#include "TestFiles.h"

#include "ZELIUserSettings.h"
#include "zelbench/Dialog.h"
#include "zelbench/ObjectModeler.h"
#include "zelbench/Settings.h"

#include <gmock/gmock.h>

#include <set>
#include <string>

namespace {

// "REPO KEY" of every key of the schema that is locked now.
std::set<std::string> LockedKeys(const zelschema::Schema& schema) {
    std::set<std::string> locked;
    for (const zelschema::RepositorySpec& repository : schema.Repositories())
        for (const zelschema::KeySpec& key : repository.keys)
            if (zelbench::Repository(repository.name).Locked(key.key))
                locked.insert(repository.name + " " + key.key);
    return locked;
}

// What the schema says the padlock locks: the lock group of the key whose widget it is.
std::set<std::string> GroupOfPadlock(const zelschema::Schema& schema, const std::string& padlock) {
    std::set<std::string> group;
    for (const zelschema::RepositorySpec& repository : schema.Repositories())
        for (const zelschema::KeySpec& key : repository.keys)
            if (std::count(key.widgets.begin(), key.widgets.end(), padlock))
                for (const std::string& each : repository.LockedTogether(key.key))
                    group.insert(repository.name + " " + each);
    return group;
}

class PadlockTest : public zeltest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        zelbench::LoadPlugin(ZEL_PLUGIN_PATH);
        zelbench::OpenStores(folder_.File("settings.db"), folder_.File("admin.db"), true);
    }
    zeltest::TempFolder folder_;
};

TEST_F(PadlockTest, EachPadlockLocksItsKeysLockGroup) {
    const zelschema::Schema schema = zelschema::Schema::Load(ZEL_SCHEMA_FILE);
    std::set<std::string> pressed;
    for (const std::string& editorClass : zelbench::EditorClasses()) {
        ZELIUserSettings* editor = zelbench::CreateEditor(editorClass);
        ASSERT_NE(editor, nullptr);
        const zelbench::OptionsPage page = zelbench::BuildOptionsPage(*editor);
        editor->RefreshEditor();
        for (const zelbench::RenderedLine& line : zelbench::RenderLines(page.page)) {
            if (!line.widget || zelbench::KindOf(line.widget) != "Lock") continue;
            const std::string padlock = line.widget->GetName().Str();
            SCOPED_TRACE(editorClass + " " + padlock);
            pressed.insert(padlock);
            ASSERT_THAT(LockedKeys(schema), ::testing::IsEmpty());
            zelbench::Click(line.widget);
            const std::set<std::string> locked = LockedKeys(schema);
            EXPECT_THAT(locked, ::testing::Not(::testing::IsEmpty()));
            EXPECT_EQ(locked, GroupOfPadlock(schema, padlock));
            zelbench::Click(line.widget);
            EXPECT_THAT(LockedKeys(schema), ::testing::IsEmpty()) << "pressed again, it unlocks them";
        }
        editor->Release();
        zelbench::ResetDialog();
    }
    EXPECT_THAT(pressed, ::testing::Not(::testing::IsEmpty()));
    for (const zelschema::RepositorySpec& repository : schema.Repositories())
        for (const zelschema::LockGroup& group : repository.lockGroups)
            EXPECT_TRUE(pressed.count(group.padlock))
                << repository.name << ": no page has the padlock " << group.padlock << " of a lock group";
}

} // namespace
