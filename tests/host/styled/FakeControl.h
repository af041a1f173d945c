#pragma once
// A styled control class of the tests' own, published to the toolkit as a library publishes its controls:
// "FakeControl", registered under "FakeControlSYPMetaClassBuilder", with the style that NextStyle names
// (variant "Main", falling back to "Plain"), the published property "Caption" (the text that Caption()
// holds), the unpublished "Secret", and the handlers "OnPressedCB" and "OnFinishedCB", which record calls.
#include "ZELVidCtlTweakerint.h"

#include <functional>
#include <string>
#include <vector>

class ZELSYPEventArgs;

class FakeControl : public ZELVidCtlTweakerint {
    ZEL_DECLARE_METAOBJECT()
    FakeControl();
    ~FakeControl() override;

    void OnPressed(ZELCommand* sender, ZELSYPEventArgs* arguments);
    void OnFinished(ZELCommand* sender, ZELSYPEventArgs* arguments);

    struct Call {
        std::string handler;
        ZELCommand* sender;
    };
    // Every handler call, in order.
    static std::vector<Call>& Calls();
    // What "Caption" reads.
    static std::string& Caption();
    // The style of the controls constructed from now on; "Fake.ZELSYPStyle" unless a test says otherwise.
    static std::string& NextStyle();
    // How many FakeControl objects are alive.
    static int Alive();

    // Runs during the next handler call, on the control called, once.
    static std::function<void(FakeControl&)>& DuringNextCall();

private:
    void Record(const char* handler, ZELCommand* sender);
};

// How many times the toolkit called the class's builder function.
int FakeBuilderCalls();

// Registers the class's builder function with the object modeler (once per process) and puts the test
// state back: no calls, caption "Caption text", style "Fake.ZELSYPStyle".
void UseFakeControl();
