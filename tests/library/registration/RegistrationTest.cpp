// What the library registers with the object modeler when it is loaded, and how the dictionary finds it.
#include "PluginTest.h"

#include "ZELIID.h"
#include "ZELMetaClass.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Kind = zelbench::Registration::Kind;
using Components = std::vector<std::string>;

// Compares what the library registered with a table of ten expected entries, then looks the same
// interfaces and classes up in the dictionary. The table drives the first test entry by entry, and
// its first three rows also drive the lookup by name and by identifier. The later tests check the
// meta data of the classes and the reading and writing of identifiers as text. The position of a
// row matters: it is compared with the order of registration, and the interface rows have to stay
// in front.
const Components kAllManagers{"ZELEditorManager", "ZELEditorManager2", "ZELUserSettingsManager"};

// One row serves three kinds of registration, so some fields stay empty depending on the kind.
struct Expected {
    Kind kind;
    std::string name;
    // For an interface this is its identifier in braces; for an implementation it is the name of
    // the interface implemented. The creation function leaves it empty.
    std::string identifierOrInterface;
    // Compared as a list, so the components have to appear in the order registered. Only the
    // factories extend any; editors and interfaces leave this empty.
    Components extends;
    // The function's signature as readable text, parameter types included. It is empty for
    // interfaces, which have no function to create anything.
    std::string function;
};

// The ten entries of the registration table, in order: every registration of the library.
// clang-format off
const std::vector<Expected> kRegistrations{
    {Kind::Interface,      "ZELIHXNIdentificationEditorFactory", "{93DE9E93-8CB5-4A2B-9EF8-E7A5D19AF057}", {},                                              ""},
    {Kind::Interface,      "ZELIHXNMainEditorFactory",           "{0F65DB35-854B-4193-9E17-074A17E86FB5}", {},                                              ""},
    {Kind::Interface,      "ZELIHXNSaveEditorFactory",           "{14B8CC2A-610E-4A9E-BC5A-B581B884D107}", {},                                              ""},
    {Kind::Implementation, "ZELHXNIdentificationEditor",         "ZELIUserSettings",                       {},                                              "CreateTIEZELIUserSettingsZELHXNIdentificationEditor(ZELBaseUnknown*)"},
    {Kind::Implementation, "ZELHXNIdentificationEditorFactory",  "ZELIHXNIdentificationEditorFactory",     kAllManagers,                                    "CreateTIEZELIHXNIdentificationEditorFactoryZELHXNIdentificationEditorFactory(ZELBaseUnknown*)"},
    {Kind::Implementation, "ZELHXNMainEditor",                   "ZELIUserSettings",                       {},                                              "CreateTIEZELIUserSettingsZELHXNMainEditor(ZELBaseUnknown*)"},
    {Kind::Implementation, "ZELHXNMainEditorFactory",            "ZELIHXNMainEditorFactory",               {"ZELEditorManager2", "ZELUserSettingsManager"}, "CreateTIEZELIHXNMainEditorFactoryZELHXNMainEditorFactory(ZELBaseUnknown*)"},
    {Kind::Implementation, "ZELHXNSaveEditor",                   "ZELIUserSettings",                       {},                                              "CreateTIEZELIUserSettingsZELHXNSaveEditor(ZELBaseUnknown*)"},
    {Kind::Implementation, "ZELHXNSaveEditorFactory",            "ZELIHXNSaveEditorFactory",               kAllManagers,                                    "CreateTIEZELIHXNSaveEditorFactoryZELHXNSaveEditorFactory(ZELBaseUnknown*)"},
    {Kind::CreationFunction, "BelvastCtlTweakerEditorWithButtonSYPMetaClassBuilder", "",                      {},                                              "fctCreateBelvastCtlTweakerEditorWithButtonSYPMetaClassBuilder()"},
};
// clang-format on

using RegistrationTest = PluginTest;

TEST_F(RegistrationTest, RegistersTheTableInOrder) {
    const std::vector<zelbench::Registration> registrations = zelbench::Registrations();
    // This has to be an ASSERT: the loop indexes the actual registrations by the size of the
    // expected table and would read past the end of a shorter list.
    ASSERT_EQ(registrations.size(), kRegistrations.size());
    for (size_t i = 0; i < kRegistrations.size(); ++i) {
        // Entries are numbered from 1 in the messages, while the index starts at 0.
        SCOPED_TRACE("entry " + std::to_string(i + 1));
        const Expected& expected = kRegistrations[i];
        const zelbench::Registration& actual = registrations[i];
        EXPECT_EQ(actual.kind, expected.kind);
        EXPECT_EQ(actual.name, expected.name);
        // Picks the actual field that belongs to the kind of the row. For the creation function
        // this compares an empty interface name with an empty string.
        EXPECT_EQ(expected.kind == Kind::Interface ? actual.identifier : actual.interfaceName,
                  expected.identifierOrInterface);
        EXPECT_EQ(actual.extendedComponents, expected.extends);
        EXPECT_EQ(actual.function, expected.function);
        // Each entry records the path of the library it came from, written exactly as in
        // ZEL_PLUGIN_PATH.
        EXPECT_EQ(actual.plugin, ZEL_PLUGIN_PATH);
    }
}

TEST_F(RegistrationTest, LoadingAgainRegistersNothingMore) {
    const size_t before = zelbench::Registrations().size();
    const zelbench::Plugin& first = zelbench::LoadPlugin(ZEL_PLUGIN_PATH);
    const zelbench::Plugin& second = zelbench::LoadPlugin(ZEL_PLUGIN_PATH);
    // Comparing addresses shows that both calls hand out the same record and not two equal ones.
    EXPECT_EQ(&first, &second);
    EXPECT_NE(first.handle, nullptr);
    EXPECT_TRUE(first.internalModule);
    EXPECT_EQ(zelbench::Registrations().size(), before);
}

TEST_F(RegistrationTest, AMissingLibraryFailsWithTheLoadersMessage) {
    const std::string path = "/nonexistent/libNothing.so";
    try {
        zelbench::LoadPlugin(path);
        // FAIL returns from the test by default. An exception of a type other than
        // std::runtime_error is not caught here and fails the test as well.
        FAIL() << "loaded " << path;
    } catch (const std::runtime_error& e) {
        // Only the path is looked for, because the rest of the wording belongs to the system's
        // loader.
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
}

// Relies on the three interfaces being the first rows of the table.
TEST_F(RegistrationTest, FindsEachInterfaceByNameAndByIdentifier) {
    for (size_t i = 0; i < 3; ++i) {
        const Expected& expected = kRegistrations[i];
        SCOPED_TRACE(expected.name);
        ZELMetaClass* byName = zelbench::FindInterface(expected.name);
        ASSERT_NE(byName, nullptr);
        ZELIID iid;
        ASSERT_TRUE(ZELIID::FromString(expected.identifierOrInterface.c_str(), iid));
        // Both lookups must lead to the same meta object, so the pointers are compared and not the
        // names.
        EXPECT_EQ(zelbench::FindInterface(iid), byName);
        EXPECT_STREQ(byName->GetName(), expected.name.c_str());
        EXPECT_EQ(byName->GetKind(), ZELMetaClass::Kind::Interface);
        // The identifier came from this text, so this also checks the way back from binary form to
        // upper-case text.
        EXPECT_EQ(byName->GetIID().ToString(), expected.identifierOrInterface);
        EXPECT_STREQ(byName->GetFramework(), "ZELImmHXNBaseUI");
        ASSERT_NE(byName->GetBase(), nullptr);
        EXPECT_STREQ(byName->GetBase()->GetName(), "ZELIGenericFactory");
        EXPECT_EQ(byName->IsAKindOf("ZELBaseUnknown"), 1);
    }
}

// The names are near misses: one cut short, one in lower case, one with a trailing space, and the
// class that implements the interface. The lookup is therefore exact and case-sensitive, and keeps
// classes apart from interfaces.
TEST_F(RegistrationTest, FindsNothingUnderOtherNamesOrIdentifiers) {
    for (const char* name : {"", "ZELIHXNMainEditor", "zelihxnmaineditorfactory", "ZELIHXNMainEditorFactory ",
                             "ZELHXNMainEditorFactory"})
        EXPECT_EQ(zelbench::FindInterface(name), nullptr) << '"' << name << '"';
    ZELIID other;
    // Differs from the identifier of ZELIHXNMainEditorFactory only in the last digit, 6 in place
    // of 5, so a comparison that stopped early would find a match.
    ASSERT_TRUE(ZELIID::FromString("{0F65DB35-854B-4193-9E17-074A17E86FB6}", other));
    EXPECT_EQ(zelbench::FindInterface(other), nullptr);
    EXPECT_EQ(zelbench::FindClass("ZELHXNMissingEditor"), nullptr);
}

TEST_F(RegistrationTest, ClassesKnowTheirKindBaseAndFramework) {
    struct Case {
        const char* name;
        ZELMetaClass::Kind kind;
        const char* base;
    };
    for (const Case& c :
         {Case{"ZELHXNIdentificationEditor", ZELMetaClass::Kind::Component, "ZELEditor"},
          Case{"ZELHXNMainEditor", ZELMetaClass::Kind::Component, "ZELEditor"},
          Case{"ZELHXNSaveEditor", ZELMetaClass::Kind::Component, "ZELEditor"},
          Case{"ZELHXNIdentificationEditorFactory", ZELMetaClass::Kind::Extension, "ZELEditorFactory"},
          Case{"ZELHXNMainEditorFactory", ZELMetaClass::Kind::Extension, "ZELEditorFactory"},
          Case{"ZELHXNSaveEditorFactory", ZELMetaClass::Kind::Extension, "ZELEditorFactory"}}) {
        SCOPED_TRACE(c.name);
        ZELMetaClass* meta = zelbench::FindClass(c.name);
        ASSERT_NE(meta, nullptr);
        EXPECT_EQ(meta->GetKind(), c.kind);
        // Guards the next line, which goes through the base.
        ASSERT_NE(meta->GetBase(), nullptr);
        EXPECT_STREQ(meta->GetBase()->GetName(), c.base);
        EXPECT_STREQ(meta->GetFramework(), "ZELImmHXNBaseUI");
        EXPECT_STREQ(meta->GetClassId(), c.name);
        EXPECT_EQ(meta->IsAKindOf("ZELBaseUnknown"), 1);
        // The editors implement ZELIUserSettings through a registered tie. IsAKindOf still answers
        // 0, because it follows base classes and not implemented interfaces.
        EXPECT_EQ(meta->IsAKindOf("ZELIUserSettings"), 0);
        // Factories are created through their creator; editors only by their factory.
        EXPECT_EQ(meta->GetCreator() != nullptr, c.kind == ZELMetaClass::Kind::Extension);
    }
    // The pointer needs no check here: the loop has already asserted that this class is found, and
    // a failed assertion would have left the test.
    EXPECT_EQ(zelbench::FindClass("ZELHXNMainEditor")->IsAKindOf("ZELEventSubscriber"), 1);
}

// The rejected texts lack the braces, are one digit short or one too long, have a plus sign for a
// dash, contain the non-hexadecimal G, or are empty.
TEST(InterfaceIdentifier, ReadsAndWritesTheBracedForm) {
    struct Case {
        const char* text;
        bool valid;
    };
    // clang-format off
    const Case cases[] = {
        {"{93DE9E93-8CB5-4A2B-9EF8-E7A5D19AF057}",  true},
        {"{93de9e93-8cb5-4a2b-9ef8-e7a5d19af057}",  true},
        {"93DE9E93-8CB5-4A2B-9EF8-E7A5D19AF057",    false},
        {"{93DE9E93-8CB5-4A2B-9EF8-E7A5D19AF05}",   false},
        {"{93DE9E93-8CB5-4A2B-9EF8-E7A5D19AF0577}", false},
        {"{93DE9E93+8CB5-4A2B-9EF8-E7A5D19AF057}",  false},
        {"{93DE9E93-8CB5-4A2B-9EF8-E7A5D19AF0G7}",  false},
        {"",                                        false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ZELIID iid;
        // A marker value: if it is still 7 after a failed read, nothing was written to this field.
        iid.data1 = 7;
        EXPECT_EQ(ZELIID::FromString(c.text, iid), c.valid);
        if (c.valid) {
            // The second valid text is in lower case and yields the same upper-case result, so
            // writing normalises the case.
            EXPECT_EQ(iid.ToString(), "{93DE9E93-8CB5-4A2B-9EF8-E7A5D19AF057}");
            EXPECT_EQ(iid.data1, 0x93DE9E93u);
            // The last pair of digits, 57, ends up in the last byte.
            EXPECT_EQ(iid.data4[7], 0x57);
        } else {
            EXPECT_EQ(iid.data1, 7u) << "a rejected text leaves the identifier untouched";
        }
    }
    ZELIID untouched;
    EXPECT_FALSE(ZELIID::FromString(nullptr, untouched));
    // A new identifier is null, and a null text is refused without changing that.
    EXPECT_TRUE(untouched.IsNull());
}

} // namespace
