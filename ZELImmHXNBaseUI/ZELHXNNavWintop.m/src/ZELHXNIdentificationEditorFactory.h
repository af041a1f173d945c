#pragma once
// The factory of the identification settings editor ZELHXNIdentificationEditor: an extension of
// ZELEditorManager, ZELEditorManager2 and ZELUserSettingsManager, which answer its interface through it. It
// holds no state.
#include "ZELEditorFactory.h"

class ZELHXNIdentificationEditorFactory : public ZELEditorFactory {
    ZEL_DECLARE_METAOBJECT()
    // A new factory; the host makes one on the first use of the factory's interface.
    static ZELBaseUnknown* CreateItself();

    ZELHXNIdentificationEditorFactory();
    ZELHXNIdentificationEditorFactory(const ZELHXNIdentificationEditorFactory& other);
    ZELHXNIdentificationEditorFactory& operator=(const ZELHXNIdentificationEditorFactory& other);
    ~ZELHXNIdentificationEditorFactory() override;

    unsigned char Support(const ZELUnicodeString& editorName) const override;
    ZELBaseUnknown* Create(const ZELUnicodeString& interfaceName) const override;
};
