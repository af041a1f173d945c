// Reference counting of editors and their tied objects, with exact counts.
#include "PluginTest.h"

#include "ZELIGenericFactory.h"
#include "ZELIUserSettings.h"

namespace {

using ReferenceCountTest = PluginTest;

// The test holds a raw pointer, so no Ref changes the count behind its back: creation gives 1, and
// the calls then go 2, 3, 2, 1, 0.
TEST_F(ReferenceCountTest, ATiedObjectCountsItsOwnReferences) {
    const int editorsBefore = zelbench::LiveEditors();
    ZELIUserSettings* editor = zelbench::CreateEditor("ZELHXNMainEditor");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->AddRef(), 2u);
    EXPECT_EQ(editor->AddRef(), 3u);
    EXPECT_EQ(editor->Release(), 2u);
    EXPECT_EQ(editor->Release(), 1u);
    EXPECT_EQ(zelbench::LiveEditors(), editorsBefore + 1);
    // The last release destroys the tied object and with it the editor. The pointer is dead from
    // here on, so the check below asks the global counter instead.
    EXPECT_EQ(editor->Release(), 0u);
    EXPECT_EQ(zelbench::LiveEditors(), editorsBefore);
}

TEST_F(ReferenceCountTest, QueryingTheSameInterfaceAddsAReferenceToTheSameObject) {
    Ref<ZELIUserSettings> editor(zelbench::CreateEditor("ZELHXNSaveEditor"));
    ASSERT_NE(editor, nullptr);
    // The query's reference is kept raw and given back by hand at the end. The count runs 1 at
    // creation, 2 after the query, 3 after AddRef, then 2 and 1, and the last one belongs to the
    // Ref.
    ZELBaseUnknown* again = editor->QueryInterface("ZELIUserSettings");
    EXPECT_EQ(again, editor.get());
    EXPECT_EQ(editor->AddRef(), 3u) << "the creation reference, the query's, and this one";
    editor->Release();
    EXPECT_EQ(again->Release(), 1u);
}

TEST_F(ReferenceCountTest, AFailedQueryTakesNoReference) {
    Ref<ZELIUserSettings> editor(zelbench::CreateEditor("ZELHXNIdentificationEditor"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->QueryInterface("ZELIHXNMainEditorFactory"), nullptr);
    EXPECT_EQ(editor->QueryInterface(""), nullptr);
    // AddRef serves as the probe: a result of 2 shows that the count was still 1 after both failed
    // queries. The Release puts it back for the Ref.
    EXPECT_EQ(editor->AddRef(), 2u);
    EXPECT_EQ(editor->Release(), 1u);
}

// A tied object holds a reference to its editor: the editor outlives the reference it was created with.
TEST_F(ReferenceCountTest, ATiedObjectKeepsItsEditorAlive) {
    const Ref<ZELBaseUnknown> factory = Query("ZELEditorManager2", "ZELIHXNMainEditorFactory");
    auto* generic = dynamic_cast<ZELIGenericFactory*>(factory.get());
    ASSERT_NE(generic, nullptr);
    // The baselines are taken after the factory is obtained, so whatever that query created is not
    // mistaken for part of the editor.
    const int editorsBefore = zelbench::LiveEditors();
    const int objectsBefore = zelbench::LiveObjects();

    ZELBaseUnknown* editor = generic->Create(ZELUnicodeString("ZELBaseUnknown"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(zelbench::LiveObjects(), objectsBefore + 1) << "the editor alone";
    ZELBaseUnknown* tie = editor->QueryInterface("ZELIUserSettings");
    ASSERT_NE(tie, nullptr);
    EXPECT_EQ(zelbench::LiveObjects(), objectsBefore + 2);
    EXPECT_EQ(editor->AddRef(), 3u) << "the caller's, the tied object's, and this one";
    EXPECT_EQ(editor->Release(), 2u);

    // This gives up the caller's reference. The editor pointer stays valid because the tie still
    // holds one, and it must not be used once the tie is released below.
    EXPECT_EQ(editor->Release(), 1u);
    EXPECT_EQ(zelbench::LiveEditors(), editorsBefore + 1) << "held by the tied object";
    EXPECT_EQ(tie->Release(), 0u);
    EXPECT_EQ(zelbench::LiveEditors(), editorsBefore);
    EXPECT_EQ(zelbench::LiveObjects(), objectsBefore);
}

} // namespace
