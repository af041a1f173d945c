#pragma once
// A factory interface of the editor framework: whether it makes the editor of a name, and the editor it
// makes, seen through an interface. Each library factory interface derives from it, so that the host
// drives every factory the same way.
#include "ZELTie.h"
#include "ZELUnicodeString.h"

class ZEL_EXPORT ZELIGenericFactory : public ZELBaseUnknown {
    ZEL_DECLARE_METAOBJECT()
    ~ZELIGenericFactory() override;

    // 1 when the factory makes the editor of that name, else 0.
    virtual unsigned char Support(const ZELUnicodeString& editorName) const = 0;
    // A new editor seen through the interface named, carrying the caller's reference, or null.
    virtual ZELBaseUnknown* Create(const ZELUnicodeString& interfaceName) const = 0;
};

// Forwards a factory interface to the factory object that implements it.
template <class Interface, class Impl> class ZELIGenericFactoryTie : public ZELTie<Interface, Impl> {
public:
    using ZELTie<Interface, Impl>::ZELTie;
    unsigned char Support(const ZELUnicodeString& editorName) const override {
        return this->Implementation()->Support(editorName);
    }
    ZELBaseUnknown* Create(const ZELUnicodeString& interfaceName) const override {
        return this->Implementation()->Create(interfaceName);
    }
};
