#pragma once
// The factory of the open settings editor ZELHXNMainEditor: an extension of ZELEditorManager2 and
// ZELUserSettingsManager, which answer its interface through it. It holds no state.
#include "ZELEditorFactory.h"

class ZELHXNMainEditorFactory : public ZELEditorFactory {
    ZEL_DECLARE_METAOBJECT()
    // A new factory; the host makes one on the first use of the factory's interface.
    static ZELBaseUnknown* CreateItself();

    ZELHXNMainEditorFactory();
    ZELHXNMainEditorFactory(const ZELHXNMainEditorFactory& other);
    ZELHXNMainEditorFactory& operator=(const ZELHXNMainEditorFactory& other);
    ~ZELHXNMainEditorFactory() override;

    unsigned char Support(const ZELUnicodeString& editorName) const override;
    ZELBaseUnknown* Create(const ZELUnicodeString& interfaceName) const override;
};
