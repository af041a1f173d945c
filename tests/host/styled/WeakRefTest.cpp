// Weak references to objects of the object modeler: they follow the object's life without extending it,
// and refuse the objects that answer for another one.
#include "HostTest.h"
#include "ZELSYPEventArgs.h"
#include "ZELWeakRef.h"

#include <gtest/gtest.h>

// Classes of the tests' own, outside the anonymous namespace: the metaclass macros define members that
// the tests do not all use.
namespace weakref {

// An object that answers for another one, as a tied object does.
class TiedObject : public ZELBaseUnknown {
    ZEL_DECLARE_METAOBJECT()
};
ZEL_IMPLEMENT_METAOBJECT(TiedObject, ZELBaseUnknown,
                         ZELMetaClass::NewTie("TiedObject", base, "Tests", "Other"))

// An extension object, which answers for its component.
class ExtensionObject : public ZELBaseUnknown {
    ZEL_DECLARE_METAOBJECT()
};
ZEL_IMPLEMENT_METAOBJECT(ExtensionObject, ZELBaseUnknown,
                         ZELMetaClass::NewExtension("ExtensionObject", base, "Tests", nullptr, {"Component"}))

// An object whose destructor resolves a weak reference to itself.
class SelfWatching : public ZELBaseUnknown {
public:
    explicit SelfWatching(ZELBaseUnknown*& seen) : seen_(seen) { self.Take(this); }
    ~SelfWatching() override { seen_ = self.Resolve(); }
    ZELWeakRef self;

private:
    ZELBaseUnknown*& seen_;
};

} // namespace weakref

namespace {

using weakref::ExtensionObject;
using weakref::SelfWatching;
using weakref::TiedObject;
using WeakRefTest = zeltest::HostTest;

TEST_F(WeakRefTest, FollowsTheObjectWithoutKeepingIt) {
    ZELBaseUnknown* object = ZELSYPEventArgs::CreateItself();
    ZELWeakRef weak;
    EXPECT_TRUE(weak.IsEmpty()) << "nothing taken yet";
    EXPECT_EQ(weak.Resolve(), nullptr);
    ASSERT_TRUE(weak.Take(object));
    EXPECT_FALSE(weak.IsEmpty());
    EXPECT_EQ(object->AddRef(), 2ul) << "taking adds no reference";
    object->Release();

    ZELBaseUnknown* resolved = weak.Resolve();
    EXPECT_EQ(resolved, object);
    EXPECT_EQ(object->Release(), 1ul) << "the resolved reference was the caller's";

    const ZELWeakRef copy = weak;
    ZELWeakRef assigned;
    assigned = copy;
    object->Release();
    for (const ZELWeakRef* each : std::initializer_list<const ZELWeakRef*>{&weak, &copy, &assigned}) {
        EXPECT_TRUE(each->IsEmpty());
        EXPECT_EQ(each->Resolve(), nullptr);
    }
}

TEST_F(WeakRefTest, OutlivesTheObjectAndDropsAReferenceTakenBefore) {
    ZELWeakRef weak;
    {
        ZELBaseUnknown* first = ZELSYPEventArgs::CreateItself();
        ZELBaseUnknown* second = ZELSYPEventArgs::CreateItself();
        ASSERT_TRUE(weak.Take(first));
        ASSERT_TRUE(weak.Take(second));
        first->Release();
        EXPECT_FALSE(weak.IsEmpty()) << "it refers to the second object now";
        second->Release();
    }
    EXPECT_TRUE(weak.IsEmpty());
}

TEST_F(WeakRefTest, RefusesObjectsThatAnswerForAnother) {
    TiedObject tied;
    ExtensionObject extension;
    ZELBaseUnknown* object = ZELSYPEventArgs::CreateItself();
    for (ZELBaseUnknown* refused :
         {static_cast<ZELBaseUnknown*>(&tied), static_cast<ZELBaseUnknown*>(&extension),
          static_cast<ZELBaseUnknown*>(nullptr)}) {
        ZELWeakRef weak;
        ASSERT_TRUE(weak.Take(object));
        EXPECT_FALSE(weak.Take(refused));
        EXPECT_TRUE(weak.IsEmpty()) << "a refused object empties the reference";
    }
    object->Release();
}

TEST_F(WeakRefTest, AnObjectWhoseLastReferenceWentNoLongerResolves) {
    ZELBaseUnknown* seen = reinterpret_cast<ZELBaseUnknown*>(1);
    (new SelfWatching(seen))->Release();
    EXPECT_EQ(seen, nullptr) << "its destructors run after the weak references were told";
}

} // namespace
