// The three editor factories as the host drives them: which editor names they support, and the editor
// that Create makes through an interface name.
#include "PluginTest.h"

#include "ZELIGenericFactory.h"
#include "ZELIUserSettings.h"

#include <string>

namespace {

// One row holds the three names a test run works with. interfaceName is what the manager is
// queried with, editor is the name Support must accept and the tail of the tied object's class
// name, and factoryClass names the test instance and is also a name Support must refuse.
struct Factory {
    const char* interfaceName;
    const char* editor;
    const char* factoryClass;
};

const Factory kFactories[] = {
    {"ZELIHXNIdentificationEditorFactory", "ZELHXNIdentificationEditor", "ZELHXNIdentificationEditorFactory"},
    {"ZELIHXNMainEditorFactory", "ZELHXNMainEditor", "ZELHXNMainEditorFactory"},
    {"ZELIHXNSaveEditorFactory", "ZELHXNSaveEditor", "ZELHXNSaveEditorFactory"},
};

// The TEST_P cases run once for each row of kFactories, so a row added there is covered without
// further code.
class FactoryTest : public PluginTest, public ::testing::WithParamInterface<Factory> {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        answer_ = Query("ZELUserSettingsManager", GetParam().interfaceName);
        // factory_ borrows the object that answer_ owns and is valid as long as answer_ holds its
        // reference. A null answer casts to null, so the assertion below catches a failed query as
        // well as an object of another class, and a failure here keeps the test body from running.
        factory_ = dynamic_cast<ZELIGenericFactory*>(answer_.get());
        ASSERT_NE(factory_, nullptr);
    }

    Ref<ZELBaseUnknown> answer_;
    ZELIGenericFactory* factory_ = nullptr;
};

TEST_P(FactoryTest, SupportsExactlyItsEditorsName) {
    const std::string editor = GetParam().editor;
    std::string lower = editor;
    // The cast to unsigned char matters because std::tolower is undefined for negative values
    // other than EOF, which a plain char may hold.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    struct Case {
        std::string name;
        unsigned char supported;
    };
    // clang-format off
    const Case cases[] = {
        {editor,                                1},
        {GetParam().factoryClass,               0},
        {lower,                                 0},
        {"",                                    0},
        {editor + " ",                          0},
        {" " + editor,                          0},
        {editor.substr(0, editor.size() - 1),   0},
        {GetParam().interfaceName,              0},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The match must be exact in both directions. For "ZELHXNMainEditor", the shortened
        // "ZELHXNMainEdito" is refused, and so is "ZELHXNMainEditorFactory", which begins with the
        // full name.
        EXPECT_EQ(factory_->Support(ZELUnicodeString(c.name)), c.supported) << '"' << c.name << '"';
    }
}

TEST_P(FactoryTest, SupportsNoOtherFactorysEditor) {
    for (const Factory& other : kFactories) {
        // The std::string makes this a comparison of characters rather than of pointers. Each
        // factory is then asked about the two editors of the other rows.
        if (std::string(other.editor) == GetParam().editor) continue;
        EXPECT_EQ(factory_->Support(ZELUnicodeString(other.editor)), 0) << other.editor;
    }
}

TEST_P(FactoryTest, CreatesItsEditorThroughTheUserSettingsInterface) {
    // The counts are compared with a baseline, so editors that were already alive do not disturb
    // the result.
    const int editorsBefore = zelbench::LiveEditors();
    // Create hands its reference to the caller, and Ref takes it over without adding one. That is
    // why the reset below is enough to end both the tied object and its editor.
    Ref<ZELBaseUnknown> created(factory_->Create(ZELUnicodeString("ZELIUserSettings")));
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(zelbench::LiveEditors(), editorsBefore + 1);
    // The class name joins the tie's prefix and the editor's name, as in
    // "TIEZELIUserSettingsZELHXNMainEditor".
    EXPECT_EQ(std::string(created->IsA()), std::string("TIEZELIUserSettings") + GetParam().editor);
    EXPECT_NE(dynamic_cast<ZELIUserSettings*>(created.get()), nullptr);
    created.reset();
    EXPECT_EQ(zelbench::LiveEditors(), editorsBefore) << "the tied object held the editor's only reference";
}

TEST_P(FactoryTest, EachCreateMakesANewEditor) {
    const int editorsBefore = zelbench::LiveEditors();
    // Both references are held together. If the first were released before the second Create, the
    // new object could reuse its address and the count would rise by one instead of two.
    Ref<ZELBaseUnknown> first(factory_->Create(ZELUnicodeString("ZELIUserSettings")));
    Ref<ZELBaseUnknown> second(factory_->Create(ZELUnicodeString("ZELIUserSettings")));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(zelbench::LiveEditors(), editorsBefore + 2);
}

TEST_P(FactoryTest, AnInterfaceTheEditorLacksGivesNullAndLeavesNoEditor) {
    const int editorsBefore = zelbench::LiveEditors();
    // LiveObjects also counts tied objects, so the two counters together reveal a leftover tie as
    // well as a leftover editor.
    const int objectsBefore = zelbench::LiveObjects();
    // The names cover real classes and interfaces that the editor does not answer, the empty name,
    // and near misses of "ZELIUserSettings" in case and trailing space. Checking the counts inside
    // the loop ties a leak to the name that caused it.
    for (const char* name : {GetParam().interfaceName, GetParam().editor, "", "zeliusersettings",
                             "ZELIUserSettings ", "ZELIGenericFactory", "ZELEditor"}) {
        EXPECT_EQ(Ref<ZELBaseUnknown>(factory_->Create(ZELUnicodeString(name))), nullptr)
            << '"' << name << '"';
        EXPECT_EQ(zelbench::LiveEditors(), editorsBefore) << '"' << name << '"';
        EXPECT_EQ(zelbench::LiveObjects(), objectsBefore) << '"' << name << '"';
    }
}

// The editor answers the root interface itself: the host then holds the editor, not a tied object.
TEST_P(FactoryTest, TheRootInterfaceGivesTheEditorItself) {
    Ref<ZELBaseUnknown> editor(factory_->Create(ZELUnicodeString("ZELBaseUnknown")));
    ASSERT_NE(editor, nullptr);
    EXPECT_STREQ(editor->IsA(), GetParam().editor);
    EXPECT_EQ(editor->IsAKindOf("ZELEditor"), 1);
    // Asking the editor for the settings interface yields a tied object, so the class name differs
    // from the editor's own even though the same editor stands behind it.
    const Ref<ZELBaseUnknown> settings(editor->QueryInterface("ZELIUserSettings"));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(std::string(settings->IsA()), std::string("TIEZELIUserSettings") + GetParam().editor);
}

TEST_P(FactoryTest, TheHostFindsTheEditorByItsName) {
    const int editorsBefore = zelbench::LiveEditors();
    // Here the host gets the editor's name and no factory name. The result is the same kind of
    // tied object that Create makes through "ZELIUserSettings".
    Ref<ZELIUserSettings> editor(zelbench::CreateEditor(GetParam().editor));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(std::string(editor->IsA()), std::string("TIEZELIUserSettings") + GetParam().editor);
    EXPECT_EQ(zelbench::LiveEditors(), editorsBefore + 1);
}

// The factory class name becomes the suffix of the test name, so it must be unique among the rows
// and hold letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Factories, FactoryTest, ::testing::ValuesIn(kFactories),
                         [](const auto& info) { return std::string(info.param.factoryClass); });

// This runs once on the plain fixture, since the question goes to the host and not to one factory.
// The last name is a factory's class, which must not pass for an editor.
TEST_F(PluginTest, NoFactorySupportsAnUnknownEditor) {
    const int editorsBefore = zelbench::LiveEditors();
    for (const char* name : {"", "ZELHXNOtherEditor", "ZELHXNMainEditorFactory"})
        EXPECT_EQ(Ref<ZELIUserSettings>(zelbench::CreateEditor(name)), nullptr) << '"' << name << '"';
    EXPECT_EQ(zelbench::LiveEditors(), editorsBefore);
}

} // namespace
