#pragma once
// The toolkit's event handler that carries events to an operation of a control which it holds by a weak
// reference: the control's children keep their handlers, and must not keep the control alive through them.
// A library instantiates it for its control class in the creation function of a handler record:
//
//     return ZELSYPWeakMethodHandler<MyControl>::Create(object, &MyControl::OnPressed);
#include "ZELCheckReporter.h"
#include "ZELSYPEventArgs.h"
#include "ZELSYPEventHandler.h"
#include "ZELWeakRef.h"

template <class Control> class ZELSYPWeakMethodHandler : public ZELSYPEventHandler {
public:
    using Method = void (Control::*)(ZELCommand* sender, ZELSYPEventArgs* arguments);

    // A new handler (the caller's reference) for object when it is a Control, else null.
    static ZELSYPEventHandler* Create(ZELBaseUnknown* object, Method method) {
        Control* control = dynamic_cast<Control*>(object);
        return control ? new ZELSYPWeakMethodHandler(control, method) : nullptr;
    }

    // The weak reference is taken only to a control that is its own implementation object; for any other
    // the failed check is reported and the handler stays empty.
    ZELSYPWeakMethodHandler(Control* control, Method method) : method_(method) {
        if (!control_.Take(control)) ZELCheckReporter::ReportFailedCheck("control", __FILE__, __LINE__);
    }

    // Arguments of another class than ZELSYPEventArgs are reported as a failed check and go nowhere.
    void Dispatch(ZELCommand* sender, ZELBaseUnknown* arguments) override {
        auto* typed = dynamic_cast<ZELSYPEventArgs*>(arguments);
        if (!typed) {
            ZELCheckReporter::ReportFailedCheck("arguments", __FILE__, __LINE__);
            return;
        }
        TypedDispatch(sender, typed);
    }
    ZELMetaClass* GetArgumentsClass() const override { return ZELSYPEventArgs::MetaObject(); }
    bool IsEmpty() const override { return control_.IsEmpty(); }

    // Calls the operation on the control, which it holds a reference to for the call, so that the
    // operation may drop the control's last other reference. Nothing happens once the control has gone.
    virtual void TypedDispatch(ZELCommand* sender, ZELSYPEventArgs* arguments) {
        Control* control = Resolve();
        if (!control) return;
        (control->*method_)(sender, arguments);
        control->Release();
    }
    // The control with a new reference for the caller, or null once it has gone.
    virtual Control* Resolve() const { return static_cast<Control*>(control_.Resolve()); }

private:
    ZELWeakRef control_;
    Method method_;
};
