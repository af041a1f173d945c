#pragma once
// A metadata environment: a view of the session's metadata that describes one object type, the one that
// the type chooser it was given to has chosen. Reference counted; its creator holds the first reference.
#include "ZELBaseUnknown.h"
#include "ZELListValZELUnicodeString.h"
#include "ZELString.h"

class ZEL_EXPORT ZELImmMetadataEnv : public ZELBaseUnknown {
    ZEL_DECLARE_METAOBJECT()
    // name says which use of the metadata the environment serves ("PLMDisplay").
    explicit ZELImmMetadataEnv(const ZELString& name);
    ~ZELImmMetadataEnv() override;
    ZELImmMetadataEnv(const ZELImmMetadataEnv&) = delete;
    ZELImmMetadataEnv& operator=(const ZELImmMetadataEnv&) = delete;

    const ZELString& GetName() const { return name_; }
    // The object type described; empty while none is.
    const ZELString& GetTypeName() const { return typeName_; }

    // Which kinds of attributes GetAttributes lists (8: the attributes shown to the user). This host's
    // metadata knows one kind only, so the mask is kept and lists the same attributes whatever its value.
    // Fails while the environment describes no type.
    HRESULT SetTypeMask(unsigned short mask);
    unsigned short GetTypeMask() const { return typeMask_; }

    // The attribute names of the described type, in the metadata's own order, and how many there are. The
    // list stays the environment's and is valid until the next call. A failure and null while no type is
    // described or the metadata no longer offers the type.
    HRESULT GetAttributes(ZELListValZELUnicodeString*& list);

private:
    // The chooser that holds the environment tells it which type is chosen.
    friend class ZELImmTypeChooseFrame;
    void Describe(const ZELString& typeName) { typeName_ = typeName; }

    ZELString name_;
    ZELString typeName_;
    unsigned short typeMask_ = 0;
    ZELListValZELUnicodeString attributes_;
};
