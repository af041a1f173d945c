#pragma once
// The base of the editor factories: an extension of the editor-manager components that says whether it
// makes an editor of a name and makes it. The defaults make nothing.
#include "ZELBaseUnknown.h"
#include "ZELUnicodeString.h"

class ZEL_EXPORT ZELEditorFactory : public ZELBaseUnknown {
    ZEL_DECLARE_METAOBJECT()
    ZELEditorFactory();
    ZELEditorFactory(const ZELEditorFactory& other);
    ZELEditorFactory& operator=(const ZELEditorFactory& other);
    ~ZELEditorFactory() override;

    // 1 when the factory makes the editor of that name; default 0.
    virtual unsigned char Support(const ZELUnicodeString& editorName) const;
    // A new editor seen through the interface named, or null; default null.
    virtual ZELBaseUnknown* Create(const ZELUnicodeString& interfaceName) const;
};
