#pragma once
// The root of every object of the object modeler: an intrusive reference count, the class queries that
// the metaclass answers, and the query for an interface by name.
//
// A new object starts with one reference, owned by its creator. Release destroys the object when the
// last reference goes.
#include "ZELTypes.h"

class ZELMetaClass;
class ZELWeakRef;

// Declares a class's object-modeler members; ZEL_IMPLEMENT_* (ZELMetaClass.h, ZELTie.h) defines them.
#define ZEL_DECLARE_METAOBJECT()                                                                             \
public:                                                                                                      \
    static ZELMetaClass* MetaObject();                                                                       \
    static const char* ClassName();                                                                          \
    static const char* ClassId();                                                                            \
    ZELMetaClass* GetMetaObject() const override;                                                            \
    const char* IsA() const override;                                                                        \
    int IsAKindOf(const char* name) const override;

class ZEL_EXPORT ZELBaseUnknown {
public:
    ZELBaseUnknown();
    // A copy is a new object: one reference of its own, no extensions of the original.
    ZELBaseUnknown(const ZELBaseUnknown& other);
    ZELBaseUnknown& operator=(const ZELBaseUnknown& other);
    virtual ~ZELBaseUnknown();

    virtual ZELMetaClass* GetMetaObject() const;
    // The class name.
    virtual const char* IsA() const;
    // 1 when the class is name or derives from it, else 0.
    virtual int IsAKindOf(const char* name) const;

    // The object seen through the interface of that name, carrying a new reference, or null. The object
    // answers an interface its class derives from itself, an interface its class (or a base class)
    // implements through a tied object, and an interface implemented by an extension of its class.
    virtual ZELBaseUnknown* QueryInterface(const char* interfaceName);

    // Both answer the count after the change.
    virtual unsigned long AddRef();
    virtual unsigned long Release();

    static ZELMetaClass* MetaObject();
    static const char* ClassName();
    static const char* ClassId();

protected:
    // This object with a new reference when its own class is (or derives from) the interface named.
    ZELBaseUnknown* QueryItself(const char* interfaceName);

private:
    friend class ZELWeakRef;
    // The host's own record of the extension objects made for this component.
    class Extensions;
    // What the weak references to an object share: the object while it lives (ZELWeakRef.h).
    class WeakBlock;
    // Tells the weak references that the object is going.
    void ForgetWeakReferences();

    unsigned long refCount_ = 1;
    // Created on first use and released with the component.
    Extensions* extensions_ = nullptr;
    // Created by the first weak reference taken to the object.
    WeakBlock* weak_ = nullptr;
};
