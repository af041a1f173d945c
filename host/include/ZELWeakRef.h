#pragma once
// A weak reference to an object of the object modeler: it does not keep the object alive, and once the
// object's last reference goes it resolves to null. Holders that must not extend an object's life (an event
// handler of a control that the control's own children keep) resolve it at each use.
#include "ZELBaseUnknown.h"

class ZEL_EXPORT ZELWeakRef {
public:
    ZELWeakRef() = default;
    // Copies refer to the same object.
    ZELWeakRef(const ZELWeakRef& other);
    ZELWeakRef& operator=(const ZELWeakRef& other);
    ~ZELWeakRef();

    // Refers to object from now on when it is its own implementation object, not a tied object or an
    // extension answering for another one; otherwise (or for null) the reference becomes empty and the
    // answer is false.
    bool Take(ZELBaseUnknown* object);
    // The object with a new reference for the caller, or null when the reference is empty or the object
    // has gone.
    ZELBaseUnknown* Resolve() const;
    // Whether nothing was taken or the object has gone.
    bool IsEmpty() const;

private:
    void Drop();

    ZELBaseUnknown::WeakBlock* block_ = nullptr;
};
