#pragma once
// Tied objects: the object that implements an interface for another object, the implementation, to
// which it forwards each operation of the interface. A tied object holds a reference to its
// implementation; queries for any other interface go to the implementation.
//
// An interface offers a forwarding template (ZELIUserSettingsTie, ZELIGenericFactoryTie); a library
// declares one tied class per (interface, implementation) with ZEL_DECLARE_TIE and defines it with
// ZEL_IMPLEMENT_TIE, which also defines the creator CreateTIE<Interface><Implementation> that the
// dictionary calls with the implementation object.
#include "ZELMetaClass.h"

template <class Interface, class Impl> class ZELTie : public Interface {
public:
    explicit ZELTie(Impl* implementation) : implementation_(implementation) { implementation_->AddRef(); }
    ~ZELTie() override { implementation_->Release(); }
    ZELTie(const ZELTie&) = delete;
    ZELTie& operator=(const ZELTie&) = delete;

    ZELBaseUnknown* QueryInterface(const char* interfaceName) override {
        if (ZELBaseUnknown* self = this->QueryItself(interfaceName)) return self;
        return implementation_->QueryInterface(interfaceName);
    }

protected:
    Impl* Implementation() const { return implementation_; }

private:
    Impl* implementation_;
};

#define ZEL_DECLARE_TIE(Forwarder, Interface, Impl)                                                          \
    class TIE##Interface##Impl final : public Forwarder<Interface, Impl> {                                   \
    public:                                                                                                  \
        using Forwarder<Interface, Impl>::Forwarder;                                                         \
        ZEL_DECLARE_METAOBJECT()                                                                             \
    };                                                                                                       \
    ZELBaseUnknown* CreateTIE##Interface##Impl(ZELBaseUnknown* implementation);

// The creator answers null for an object that is not an Impl.
#define ZEL_IMPLEMENT_TIE(Interface, Impl, framework)                                                        \
    ZEL_IMPLEMENT_METAOBJECT(TIE##Interface##Impl, Interface,                                                \
                             ZELMetaClass::NewTie("TIE" #Interface #Impl, base, framework, #Impl))           \
    ZELBaseUnknown* CreateTIE##Interface##Impl(ZELBaseUnknown* implementation) {                             \
        Impl* const target = dynamic_cast<Impl*>(implementation);                                            \
        return target ? new TIE##Interface##Impl(target) : nullptr;                                          \
    }
