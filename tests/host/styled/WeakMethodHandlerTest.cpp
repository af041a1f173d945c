// The toolkit's weak-reference event handler, instantiated for a control class as a library does: the
// typed call reaches the control while it lives and nothing once it has gone.
#include "FakeControl.h"
#include "HostTest.h"
#include "ZELSYPEventArgs.h"
#include "ZELSYPWeakMethodHandler.h"
#include "zelbench/Checks.h"

#include <gtest/gtest.h>

namespace weakhandler {

// A control class declared as an extension: not its own implementation object.
class ExtensionControl : public ZELVidCtl {
    ZEL_DECLARE_METAOBJECT()
    void OnPressed(ZELCommand*, ZELSYPEventArgs*) { ++calls; }
    // Counted per object, unlike the calls of FakeControl, which all go to one static list.
    int calls = 0;
};
// The extension metaclass is what matters here: it makes the object answer for a component, and so
// unfit for a weak reference.
ZEL_IMPLEMENT_METAOBJECT(ExtensionControl, ZELVidCtl,
                         ZELMetaClass::NewExtension("ExtensionControl", base, "Tests", nullptr,
                                                    {"Component"}))

} // namespace weakhandler

namespace {

using weakhandler::ExtensionControl;

// Each test starts with one control, a handler for its OnPressed and matching arguments, with one
// reference to each held by the fixture.
class WeakMethodHandlerTest : public zeltest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        UseFakeControl();
        control_ = new FakeControl;
        handler_ = ZELSYPWeakMethodHandler<FakeControl>::Create(control_, &FakeControl::OnPressed);
        ASSERT_NE(handler_, nullptr);
        arguments_ = ZELSYPEventArgs::CreateItself();
    }
    void TearDown() override {
        // Tests that let the control go during their run set the pointer to null, so that it is
        // not released twice.
        if (control_) control_->Release();
        handler_->Release();
        arguments_->Release();
        HostTest::TearDown();
    }

    FakeControl* control_ = nullptr;
    ZELSYPEventHandler* handler_ = nullptr;
    ZELBaseUnknown* arguments_ = nullptr;
};

TEST_F(WeakMethodHandlerTest, CarriesTheEventToTheControl) {
    EXPECT_FALSE(handler_->IsEmpty());
    EXPECT_STREQ(handler_->GetArgumentsClass()->GetName(), "ZELSYPEventArgs");
    handler_->Dispatch(control_, arguments_);
    ASSERT_EQ(FakeControl::Calls().size(), 1u);
    EXPECT_EQ(FakeControl::Calls()[0].handler, "OnPressedCB");
    EXPECT_EQ(FakeControl::Calls()[0].sender, static_cast<ZELCommand*>(control_));
    // A new object has one reference, so AddRef gives 2 if the fixture's is the only other one; a
    // handler that kept the control alive would make it 3. The Release below undoes this AddRef.
    EXPECT_EQ(control_->AddRef(), 2ul) << "the handler keeps no reference to the control";
    control_->Release();
    EXPECT_TRUE(zelbench::Checks().empty());
}

TEST_F(WeakMethodHandlerTest, IsMadeOnlyForItsControlClass) {
    ZELBaseUnknown* other = ZELSYPEventArgs::CreateItself();
    // For an object of another class, or none, Create gives null. That differs from the extension
    // control further down, which gets a handler that stays empty.
    EXPECT_EQ(ZELSYPWeakMethodHandler<FakeControl>::Create(other, &FakeControl::OnPressed), nullptr);
    EXPECT_EQ(ZELSYPWeakMethodHandler<FakeControl>::Create(nullptr, &FakeControl::OnPressed), nullptr);
    other->Release();
}

TEST_F(WeakMethodHandlerTest, ReportsArgumentsOfAnotherClass) {
    // A FakeControl stands in for the arguments, being an object of the toolkit that is no
    // ZELSYPEventArgs.
    ZELBaseUnknown* wrong = new FakeControl;
    handler_->Dispatch(control_, wrong);
    // Missing arguments are reported just like wrong ones, so two dispatches make two checks and
    // no call.
    handler_->Dispatch(control_, nullptr);
    wrong->Release();
    EXPECT_TRUE(FakeControl::Calls().empty());
    ASSERT_EQ(zelbench::Checks().size(), 2u);
    EXPECT_EQ(zelbench::Checks()[0].variable, "arguments");
}

TEST_F(WeakMethodHandlerTest, ReachesNothingOnceTheControlHasGone) {
    control_->Release();
    control_ = nullptr;
    EXPECT_EQ(FakeControl::Alive(), 0);
    EXPECT_TRUE(handler_->IsEmpty());
    // An empty handler ignores the dispatch quietly: no call is recorded and no check is raised,
    // in contrast to wrong arguments.
    handler_->Dispatch(nullptr, arguments_);
    EXPECT_TRUE(FakeControl::Calls().empty());
    EXPECT_TRUE(zelbench::Checks().empty());
}

TEST_F(WeakMethodHandlerTest, HoldsTheControlForTheCall) {
    // The operation drops the control's last reference but its own; the control goes after the call.
    FakeControl::DuringNextCall() = [](FakeControl& control) {
        // Gives up the fixture's reference in the middle of the call. The control is still counted
        // as alive on the next line because the dispatch holds a reference of its own.
        control.Release();
        EXPECT_EQ(FakeControl::Alive(), 1);
        FakeControl::Calls().push_back({"still alive", nullptr});
    };
    handler_->Dispatch(control_, arguments_);
    // The control went when Dispatch let go of it, so the pointer is cleared before TearDown could
    // release it again.
    control_ = nullptr;
    EXPECT_EQ(FakeControl::Alive(), 0);
    // One entry comes from Record, which runs before the action, and one from the action itself.
    EXPECT_EQ(FakeControl::Calls().size(), 2u);
    EXPECT_TRUE(handler_->IsEmpty());
}

TEST_F(WeakMethodHandlerTest, StaysEmptyForAControlThatIsNotItsOwnImplementation) {
    ExtensionControl extension;
    ZELSYPEventHandler* handler =
        ZELSYPWeakMethodHandler<ExtensionControl>::Create(&extension, &ExtensionControl::OnPressed);
    ASSERT_NE(handler, nullptr);
    // Create raises the check and still returns a handler, so the caller has an object to release
    // but one that never reaches the control.
    ASSERT_EQ(zelbench::Checks().size(), 1u);
    EXPECT_EQ(zelbench::Checks()[0].variable, "control");
    EXPECT_TRUE(handler->IsEmpty());
    // The control is alive on the stack, so the count of 0 shows that the handler was empty from
    // the start and not that its target had gone.
    handler->Dispatch(&extension, arguments_);
    EXPECT_EQ(extension.calls, 0);
    handler->Release();
}

} // namespace
