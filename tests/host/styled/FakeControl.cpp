/*
 * Gives the tests a control class whose caption, style, handler calls and instance count can be
 * set or read through static functions. UseFakeControl registers BuildFakeControl, which describes
 * the two properties and two handlers to the toolkit and names CreateFakeControl as the way to
 * make an instance. An event dispatched through one of the weak handlers ends in Record. The state
 * is shared by the whole process, so a test calls UseFakeControl before it makes a control.
 */
#include "FakeControl.h"

#include "ZELFillDictionary.h"
#include "ZELSYPMetaClassBuilder.h"
#include "ZELSYPWeakMethodHandler.h"

#include <utility>

namespace {

int alive = 0;
int builderCalls = 0;

HRESULT GetCaption(ZELBaseUnknown*, ZELUnicodeString& value) {
    value = ZELUnicodeString(FakeControl::Caption());
    return S_OK;
}

HRESULT GetSecret(ZELBaseUnknown*, ZELUnicodeString& value) {
    value = "secret";
    return S_OK;
}

ZELSYPEventHandler* CreateOnPressedCB(ZELBaseUnknown* object) {
    return ZELSYPWeakMethodHandler<FakeControl>::Create(object, &FakeControl::OnPressed);
}

ZELSYPEventHandler* CreateOnFinishedCB(ZELBaseUnknown* object) {
    return ZELSYPWeakMethodHandler<FakeControl>::Create(object, &FakeControl::OnFinished);
}

ZELBaseUnknown* CreateFakeControl() {
    return new FakeControl;
}

ZELBaseUnknown* BuildFakeControl() {
    ++builderCalls;
    auto* builder = new ZELSYPMetaClassBuilder("FakeControl", "Tests", "A control of the tests");
    // The entries differ in one flag besides name and getter: 1 for "Caption", 0 for "Secret". The
    // layout tests rely on the second one not being published.
    const ZELSYPMetaClassBuilderPropertyStruct_ZELUnicodeString properties[] = {
        {"Caption", "", "ZELUnicodeString", 0, "", 1, &GetCaption, nullptr, 0},
        {"Secret", "", "ZELUnicodeString", 0, "", 0, &GetSecret, nullptr, 0},
    };
    builder->SetProperties_ZELUnicodeString(2, properties);
    const ZELSYPMetaClassBuilderEventHandlerStruct handlers[] = {
        {"OnPressedCB", ZELSYPEventArgs::MetaObject(), &CreateOnPressedCB},
        {"OnFinishedCB", ZELSYPEventArgs::MetaObject(), &CreateOnFinishedCB},
    };
    builder->SetEventHandlers(2, handlers);
    builder->CreateMetaClass(&CreateFakeControl, "ZELVidCtlTweakerint");
    return builder;
}

} // namespace

ZEL_IMPLEMENT_COMPONENT(FakeControl, ZELVidCtlTweakerint, "Tests")

FakeControl::FakeControl() {
    ++alive;
    // The style is read once, here: changing NextStyle() later leaves this control as it is.
    SetCustomStyle(NextStyle(), "Main", "Plain");
}

FakeControl::~FakeControl() {
    --alive;
}

void FakeControl::Record(const char* handler, ZELCommand* sender) {
    Calls().push_back({handler, sender});
    // The slot is emptied before the action runs, so a handler call made by the action does not
    // start it again. The action may release the control, so nothing after it touches a member.
    if (const std::function<void(FakeControl&)> action = std::exchange(DuringNextCall(), nullptr))
        action(*this);
}

void FakeControl::OnPressed(ZELCommand* sender, ZELSYPEventArgs*) {
    Record("OnPressedCB", sender);
}

void FakeControl::OnFinished(ZELCommand* sender, ZELSYPEventArgs*) {
    Record("OnFinishedCB", sender);
}

std::vector<FakeControl::Call>& FakeControl::Calls() {
    static std::vector<Call> calls;
    return calls;
}

std::string& FakeControl::Caption() {
    static std::string caption;
    return caption;
}

std::string& FakeControl::NextStyle() {
    static std::string style;
    return style;
}

int FakeControl::Alive() {
    return alive;
}

std::function<void(FakeControl&)>& FakeControl::DuringNextCall() {
    static std::function<void(FakeControl&)> action;
    return action;
}

int FakeBuilderCalls() {
    return builderCalls;
}

void UseFakeControl() {
    static const bool registered = [] {
        ZELFillDictionary::AddCreationFunction("FakeControlSYPMetaClassBuilder", &BuildFakeControl);
        return true;
    }();
    (void)registered;
    // The counts of live controls and of builder calls are left as they are.
    FakeControl::Calls().clear();
    FakeControl::DuringNextCall() = nullptr;
    FakeControl::Caption() = "Caption text";
    FakeControl::NextStyle() = "Fake.ZELSYPStyle";
}
