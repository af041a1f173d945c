#include "ZELHXNSaveEditorFactory.h"

#include "ZELHXNEditorFactoryOperations.h"
#include "ZELHXNSaveEditor.h"
#include "ZELMetaClass.h"

ZEL_IMPLEMENT_EXTENSION(ZELHXNSaveEditorFactory, ZELEditorFactory, "ZELImmHXNBaseUI", "ZELEditorManager",
                        "ZELEditorManager2", "ZELUserSettingsManager")

ZELBaseUnknown* ZELHXNSaveEditorFactory::CreateItself() {
    return new ZELHXNSaveEditorFactory;
}

ZELHXNSaveEditorFactory::ZELHXNSaveEditorFactory() = default;
ZELHXNSaveEditorFactory::ZELHXNSaveEditorFactory(const ZELHXNSaveEditorFactory& other) = default;
ZELHXNSaveEditorFactory& ZELHXNSaveEditorFactory::operator=(const ZELHXNSaveEditorFactory& other) = default;
ZELHXNSaveEditorFactory::~ZELHXNSaveEditorFactory() = default;

unsigned char ZELHXNSaveEditorFactory::Support(const ZELUnicodeString& editorName) const {
    return SupportsEditor<ZELHXNSaveEditor>(editorName);
}

ZELBaseUnknown* ZELHXNSaveEditorFactory::Create(const ZELUnicodeString& interfaceName) const {
    return CreateEditor<ZELHXNSaveEditor>(interfaceName);
}
