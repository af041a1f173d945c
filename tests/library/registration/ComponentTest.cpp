// The host's editor-manager components answer the library's factory interfaces through the extensions
// the library registered.
#include "PluginTest.h"

#include "ZELIGenericFactory.h"
#include "ZELMetaClass.h"

#include <string>
#include <vector>

namespace {

using ComponentTest = PluginTest;

// Asks the host's manager components for the library's three factory interfaces and checks who
// answers, with what kind of object, and how long the objects live. A query names a component and
// an interface and gives back either null or a tied object that stands in front of the factory.
// The interface names below are shared by the queries and by the expected lists of factories. The
// lifetime test counts live objects, so there the order in which components, factories and tied
// objects come and go matters.
const char* const kIdentification = "ZELIHXNIdentificationEditorFactory";
const char* const kOpen = "ZELIHXNMainEditorFactory";
const char* const kSave = "ZELIHXNSaveEditorFactory";

// Covers all nine pairs of three managers and three interfaces. The one pair without an answer is
// ZELEditorManager with kOpen, because the open factory extends only the other two managers.
TEST_F(ComponentTest, EachManagerAnswersTheFactoriesThatExtendIt) {
    struct Case {
        const char* component;
        const char* interfaceName;
        bool answered;
    };
    for (const Case& c :
         {Case{"ZELEditorManager", kIdentification, true}, Case{"ZELEditorManager", kOpen, false},
          Case{"ZELEditorManager", kSave, true}, Case{"ZELEditorManager2", kIdentification, true},
          Case{"ZELEditorManager2", kOpen, true}, Case{"ZELEditorManager2", kSave, true},
          Case{"ZELUserSettingsManager", kIdentification, true}, Case{"ZELUserSettingsManager", kOpen, true},
          Case{"ZELUserSettingsManager", kSave, true}}) {
        SCOPED_TRACE(std::string(c.component) + " / " + c.interfaceName);
        const Ref<ZELBaseUnknown> answer = Query(c.component, c.interfaceName);
        // An ASSERT leaves the whole test, so after a wrong answer the remaining pairs are not
        // tried.
        ASSERT_EQ(answer != nullptr, c.answered);
        // Reached with null only for the pair that expects no answer; there is no object to
        // examine then.
        if (!answer) continue;
        EXPECT_EQ(answer->IsAKindOf(c.interfaceName), 1);
        // The answer is the tied object and not the factory itself, so its meta object reports the
        // kind Tie.
        EXPECT_EQ(answer->GetMetaObject()->GetKind(), ZELMetaClass::Kind::Tie);
        EXPECT_NE(dynamic_cast<ZELIGenericFactory*>(answer.get()), nullptr);
    }
}

// The order is part of the expectation, since vectors are compared element by element. An unknown
// manager gives an empty list and not an error.
TEST_F(ComponentTest, FactoriesOfListsTheAnsweredInterfacesInRegistrationOrder) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(zelbench::FactoriesOf("ZELEditorManager"), (Names{kIdentification, kSave}));
    EXPECT_EQ(zelbench::FactoriesOf("ZELEditorManager2"), (Names{kIdentification, kOpen, kSave}));
    EXPECT_EQ(zelbench::FactoriesOf("ZELUserSettingsManager"), (Names{kIdentification, kOpen, kSave}));
    EXPECT_TRUE(zelbench::FactoriesOf("ZELNoSuchManager").empty());
}

TEST_F(ComponentTest, OnlyTheManagersAreComponentsOfTheHost) {
    EXPECT_EQ(zelbench::Component("ZELNoSuchManager"), nullptr);
    ZELBaseUnknown* manager = zelbench::Component("ZELEditorManager2");
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(zelbench::Component("ZELEditorManager2"), manager) << "one instance per component";
    EXPECT_STREQ(manager->IsA(), "ZELEditorManager2");
}

// The names tried include a class in place of its interface, the base interface of the factories,
// the empty string and a name cut short. None of them may match.
TEST_F(ComponentTest, AManagerAnswersNoOtherInterface) {
    for (const char* name :
         {"ZELIUserSettings", "ZELHXNMainEditorFactory", "ZELIGenericFactory", "", "ZELIHXNMain"})
        EXPECT_EQ(Query("ZELUserSettingsManager", name), nullptr) << '"' << name << '"';
}

// The component makes the factory object on the first use of its interface and keeps it; every query
// gets a tied object of its own.
TEST_F(ComponentTest, TheFactoryObjectIsMadeOnceForEachComponent) {
    // Both components are fetched before the count is taken, so that their own creation does not
    // show up in the differences below.
    ASSERT_NE(zelbench::Component("ZELEditorManager2"), nullptr);
    ASSERT_NE(zelbench::Component("ZELUserSettingsManager"), nullptr);
    const int before = zelbench::LiveObjects();
    Ref<ZELBaseUnknown> first = Query("ZELEditorManager2", kOpen);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(zelbench::LiveObjects(), before + 2) << "the factory and its tied object";
    Ref<ZELBaseUnknown> second = Query("ZELEditorManager2", kOpen);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(zelbench::LiveObjects(), before + 3) << "one more tied object, the same factory";
    Ref<ZELBaseUnknown> other = Query("ZELUserSettingsManager", kOpen);
    // Two more than before: this component's own factory and the tied object for this query.
    EXPECT_EQ(zelbench::LiveObjects(), before + 5) << "another component, another factory";

    // The three tied objects must go before the next count. That takes before + 5 down to before +
    // 2, the two factories.
    first.reset();
    second.reset();
    other.reset();
    EXPECT_EQ(zelbench::LiveObjects(), before + 2) << "the components keep their factories";
    zelbench::ResetObjectModeler();
    // Four objects go in the reset: two factories and the two components that were already part of
    // the starting count.
    EXPECT_EQ(zelbench::LiveObjects(), before - 2) << "the two components went, with their factories";
}

TEST_F(ComponentTest, AFactorysTiedObjectAnswersItsInterfaceItself) {
    const Ref<ZELBaseUnknown> tie = Query("ZELEditorManager", kSave);
    ASSERT_NE(tie, nullptr);
    const Ref<ZELBaseUnknown> again(tie->QueryInterface(kSave));
    // Asking for its own interface, or below for the root class, gives back the same object and
    // not a further tied one. A null or unrelated name gives null.
    EXPECT_EQ(again.get(), tie.get());
    const Ref<ZELBaseUnknown> root(tie->QueryInterface("ZELBaseUnknown"));
    EXPECT_EQ(root.get(), tie.get());
    EXPECT_EQ(Ref<ZELBaseUnknown>(tie->QueryInterface("ZELIUserSettings")), nullptr);
    EXPECT_EQ(Ref<ZELBaseUnknown>(tie->QueryInterface(nullptr)), nullptr);
}

} // namespace
