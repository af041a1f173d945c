#include "ZELHXNMainEditorFactory.h"

#include "ZELHXNEditorFactoryOperations.h"
#include "ZELHXNMainEditor.h"
#include "ZELMetaClass.h"

ZEL_IMPLEMENT_EXTENSION(ZELHXNMainEditorFactory, ZELEditorFactory, "ZELImmHXNBaseUI", "ZELEditorManager2",
                        "ZELUserSettingsManager")

ZELBaseUnknown* ZELHXNMainEditorFactory::CreateItself() {
    return new ZELHXNMainEditorFactory;
}

ZELHXNMainEditorFactory::ZELHXNMainEditorFactory() = default;
ZELHXNMainEditorFactory::ZELHXNMainEditorFactory(const ZELHXNMainEditorFactory& other) = default;
ZELHXNMainEditorFactory& ZELHXNMainEditorFactory::operator=(const ZELHXNMainEditorFactory& other) = default;
ZELHXNMainEditorFactory::~ZELHXNMainEditorFactory() = default;

unsigned char ZELHXNMainEditorFactory::Support(const ZELUnicodeString& editorName) const {
    return SupportsEditor<ZELHXNMainEditor>(editorName);
}

ZELBaseUnknown* ZELHXNMainEditorFactory::Create(const ZELUnicodeString& interfaceName) const {
    return CreateEditor<ZELHXNMainEditor>(interfaceName);
}
