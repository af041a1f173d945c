#pragma once
// The factory of the save settings editor ZELHXNSaveEditor: an extension of ZELEditorManager,
// ZELEditorManager2 and ZELUserSettingsManager, which answer its interface through it. It holds no state.
#include "ZELEditorFactory.h"

class ZELHXNSaveEditorFactory : public ZELEditorFactory {
    ZEL_DECLARE_METAOBJECT()
    // A new factory; the host makes one on the first use of the factory's interface.
    static ZELBaseUnknown* CreateItself();

    ZELHXNSaveEditorFactory();
    ZELHXNSaveEditorFactory(const ZELHXNSaveEditorFactory& other);
    ZELHXNSaveEditorFactory& operator=(const ZELHXNSaveEditorFactory& other);
    ~ZELHXNSaveEditorFactory() override;

    unsigned char Support(const ZELUnicodeString& editorName) const override;
    ZELBaseUnknown* Create(const ZELUnicodeString& interfaceName) const override;
};
