// Meta-class builders as libraries fill them, and the toolkit taking a class's builder from the named
// creation function registered for it.
#include "FakeControl.h"
#include "HostTest.h"
#include "ZELFillDictionary.h"
#include "ZELSYPEventArgs.h"
#include "ZELSYPMetaClassBuilder.h"
#include "ZELVidCtl.h"
#include "zelbench/Diagnostics.h"
#include "zelbench/Styled.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Property = ZELSYPMetaClassBuilderPropertyStruct_ZELUnicodeString;

// Reports success and leaves the text untouched. The tests using it need only a getter that is not
// null.
HRESULT GetNothing(ZELBaseUnknown*, ZELUnicodeString&) {
    return S_OK;
}

ZELSYPEventHandler* MakeNoHandler(ZELBaseUnknown*) {
    return nullptr;
}

// Yields a valid object that is not a control, to be checked against a control base class.
ZELBaseUnknown* MakeArguments() {
    return ZELSYPEventArgs::CreateItself();
}

ZELBaseUnknown* MakeFakeControl() {
    return new FakeControl;
}

using BuilderTest = zeltest::HostTest;

// One bad record does not reject the whole array. The call answers E_INVALIDARG, yet the good
// records are kept in their order. Of the five, three drop out: one for its empty name, one for
// its null getter and one for its type int. Hidden stays, since a null category and a null default
// are allowed.
TEST_F(BuilderTest, KeepsTheWellFormedRecords) {
    ZELSYPMetaClassBuilder builder("Described", "", "");
    const Property properties[] = {
        {"Kept", "Group", "ZELUnicodeString", 1, "none", 1, &GetNothing, nullptr, 1},
        {"", "", "ZELUnicodeString", 0, "", 1, &GetNothing, nullptr, 0},
        {"NoGetter", "", "ZELUnicodeString", 0, "", 1, nullptr, nullptr, 0},
        {"Number", "", "int", 0, "", 1, &GetNothing, nullptr, 0},
        {"Hidden", nullptr, "ZELUnicodeString", 0, nullptr, 0, &GetNothing, nullptr, 0},
    };
    EXPECT_EQ(builder.SetProperties_ZELUnicodeString(5, properties), E_INVALIDARG);
    ASSERT_EQ(builder.GetProperties().size(), 2u);
    // This refers into the builder's own list, and FindPublishedProperty returns the address of
    // the same element. It must not be used once the records have been replaced below.
    const ZELSYPMetaClassBuilder::Property& kept = builder.GetProperties()[0];
    EXPECT_EQ(kept.name, "Kept");
    EXPECT_EQ(kept.category, "Group");
    EXPECT_EQ(kept.bindable, 1);
    EXPECT_EQ(kept.defaultValue, "none");
    EXPECT_EQ(kept.deprecated, 1);
    EXPECT_EQ(builder.FindPublishedProperty("Kept"), &kept);
    // Hidden is in the list but its published flag is 0, so a lookup by name passes over it while
    // GetProperties still shows it.
    EXPECT_EQ(builder.FindPublishedProperty("Hidden"), nullptr) << "not published";
    EXPECT_EQ(builder.GetProperties()[1].name, "Hidden");

    const ZELSYPMetaClassBuilderEventHandlerStruct handlers[] = {
        {"Kept", ZELSYPEventArgs::MetaObject(), &MakeNoHandler},
        {"NoArguments", nullptr, &MakeNoHandler},
        {"NoCreator", ZELSYPEventArgs::MetaObject(), nullptr},
    };
    // Handlers follow the same rule as properties: the two lacking an argument class or a creator
    // are dropped, Kept stays, and the call still reports the error.
    EXPECT_EQ(builder.SetEventHandlers(3, handlers), E_INVALIDARG);
    ASSERT_EQ(builder.GetEventHandlers().size(), 1u);
    EXPECT_NE(builder.FindEventHandler("Kept"), nullptr);
    EXPECT_EQ(builder.FindEventHandler("NoCreator"), nullptr);

    // Records given again replace the first ones.
    EXPECT_EQ(builder.SetProperties_ZELUnicodeString(0, nullptr), S_OK);
    // An empty array is a valid call that clears the list, not an error that leaves it alone.
    EXPECT_THAT(builder.GetProperties(), IsEmpty());
}

TEST_F(BuilderTest, CreatesInstancesOfAToolkitControlClassOnly) {
    ZELSYPMetaClassBuilder builder("FakeControl", "", "");
    EXPECT_EQ(builder.CreateInstance(), nullptr) << "no meta-class yet";
    // Refused are a class that is no control, the root class, a name in the wrong case and an
    // empty name, so the base name must match exactly.
    for (const char* base : {"ZELDlgFrame", "ZELBaseUnknown", "zelvidctl", ""})
        EXPECT_EQ(builder.CreateMetaClass(&MakeFakeControl, base), E_INVALIDARG) << base;
    EXPECT_EQ(builder.CreateMetaClass(nullptr, "ZELVidCtl"), E_INVALIDARG);
    // Refused calls leave no trace: the base class name is still empty.
    EXPECT_EQ(builder.GetBaseClassName(), "");

    ASSERT_EQ(builder.CreateMetaClass(&MakeFakeControl, "ZELVidCtlTweakerint"), S_OK);
    // The caller owns the new object and has to release it; the count of living controls at the
    // end would show a leak.
    ZELBaseUnknown* control = builder.CreateInstance();
    ASSERT_NE(control, nullptr);
    EXPECT_STREQ(control->IsA(), "FakeControl");
    control->Release();

    // A creator whose objects are not of the base class makes nothing.
    ASSERT_EQ(builder.CreateMetaClass(&MakeArguments, "ZELVidCtl"), S_OK);
    // CreateMetaClass accepted this creator because it can't see what the function will make. The
    // mismatch shows only when an instance is asked for, and then the answer is null.
    EXPECT_EQ(builder.CreateInstance(), nullptr);
    EXPECT_EQ(FakeControl::Alive(), 0);
}

// Builder functions that do not describe the class asked for: no control, and a diagnostic naming the
// function.
ZELBaseUnknown* BuildNothing() {
    return nullptr;
}
ZELBaseUnknown* BuildNoBuilder() {
    return ZELSYPEventArgs::CreateItself();
}
// A complete builder in itself, but it names the class Other, so it can't serve the class it is
// registered for.
ZELBaseUnknown* BuildAnotherClass() {
    auto* builder = new ZELSYPMetaClassBuilder("Other", "", "");
    builder->CreateMetaClass(&MakeFakeControl, "ZELVidCtl");
    return builder;
}
// The name fits, but CreateMetaClass was never called, so there is nothing to create instances
// with.
ZELBaseUnknown* BuildWithoutMetaClass() {
    return new ZELSYPMetaClassBuilder("WithoutMetaClass", "", "");
}

TEST_F(BuilderTest, AClassItsBuilderDoesNotDescribeGetsNoControl) {
    // The static initialiser runs once per process, so repeating the test does not register the
    // functions again.
    static const bool registered = [] {
        // The toolkit finds the function by the class name followed by SYPMetaClassBuilder, so
        // Nothing leads to this entry.
        ZELFillDictionary::AddCreationFunction("NothingSYPMetaClassBuilder", &BuildNothing);
        ZELFillDictionary::AddCreationFunction("NoBuilderSYPMetaClassBuilder", &BuildNoBuilder);
        ZELFillDictionary::AddCreationFunction("AnotherClassSYPMetaClassBuilder", &BuildAnotherClass);
        ZELFillDictionary::AddCreationFunction("WithoutMetaClassSYPMetaClassBuilder", &BuildWithoutMetaClass);
        return true;
    }();
    ASSERT_TRUE(registered);
    for (const char* name : {"Nothing", "NoBuilder", "AnotherClass", "WithoutMetaClass", "Unregistered"}) {
        EXPECT_EQ(zelbench::CreateStyledControl(name), nullptr) << name;
        EXPECT_EQ(zelbench::StyledClassDescription(name), nullptr) << name;
    }
    std::vector<std::string> reported;
    for (const zelbench::Diagnostic& d : zelbench::Diagnostics())
        reported.push_back(d.Text());
    // The space after the function name makes the match cover the whole name and not just the
    // start of a longer one.
    const auto saying = [](const char* function, const char* what) {
        return ::testing::AllOf(::testing::StartsWith(std::string("the creation function ") + function + " "),
                                ::testing::HasSubstr(what));
    };
    EXPECT_THAT(reported, ::testing::IsSupersetOf({
                              saying("NothingSYPMetaClassBuilder", "yields no meta-class builder"),
                              saying("NoBuilderSYPMetaClassBuilder", "yields no meta-class builder"),
                              saying("AnotherClassSYPMetaClassBuilder", "describes the class \"Other\""),
                              saying("WithoutMetaClassSYPMetaClassBuilder", "meta-class was not created"),
                          }));
    // Four faulty functions, each asked by two calls, give 4 x 2 = 8 messages. The exact count
    // also relies on the list being empty when the test starts.
    EXPECT_EQ(reported.size(), 8u)
        << "each function asked twice, nothing kept; the unregistered class is no fault";
}

TEST_F(BuilderTest, AsksForAClassesBuilderOnceAndKeepsIt) {
    UseFakeControl();
    // The call counter is compared with its value at the start, because earlier tests may already
    // have raised it.
    const int before = FakeBuilderCalls();
    const ZELSYPMetaClassBuilder* described = zelbench::StyledClassDescription("FakeControl");
    ASSERT_NE(described, nullptr);
    EXPECT_EQ(described->GetCategory(), ZELUnicodeString("Tests"));
    EXPECT_EQ(described->GetBaseClassName(), "ZELVidCtlTweakerint");
    EXPECT_EQ(zelbench::StyledClassDescription("FakeControl"), described) << "kept";

    ZELVidCtl* control = zelbench::CreateBareStyledControl("FakeControl");
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(zelbench::StyledProperty(control, "Caption"), "Caption text");
    EXPECT_EQ(zelbench::StyledProperty(control, "Secret"), std::nullopt) << "not published";
    EXPECT_FALSE(zelbench::SetStyledProperty(control, "Caption", "x")) << "no setter";
    control->Release();
    // Two descriptions, one control and three property calls together cost a single builder call.
    EXPECT_EQ(FakeBuilderCalls(), before + 1);

    // A reset host asks again.
    zelbench::ResetStyled();
    // The reset drops the kept builder, so this request calls the function once more: from before
    // + 1 to before + 2. The pointer obtained earlier is not used again.
    EXPECT_NE(zelbench::StyledClassDescription("FakeControl"), nullptr);
    EXPECT_EQ(FakeBuilderCalls(), before + 2);
}

} // namespace
