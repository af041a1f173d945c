#include "ZELHXNIdentificationEditorFactory.h"

#include "ZELHXNEditorFactoryOperations.h"
#include "ZELHXNIdentificationEditor.h"
#include "ZELMetaClass.h"

ZEL_IMPLEMENT_EXTENSION(ZELHXNIdentificationEditorFactory, ZELEditorFactory, "ZELImmHXNBaseUI",
                        "ZELEditorManager", "ZELEditorManager2", "ZELUserSettingsManager")

ZELBaseUnknown* ZELHXNIdentificationEditorFactory::CreateItself() {
    return new ZELHXNIdentificationEditorFactory;
}

ZELHXNIdentificationEditorFactory::ZELHXNIdentificationEditorFactory() = default;
ZELHXNIdentificationEditorFactory::ZELHXNIdentificationEditorFactory(
    const ZELHXNIdentificationEditorFactory& other) = default;
ZELHXNIdentificationEditorFactory&
ZELHXNIdentificationEditorFactory::operator=(const ZELHXNIdentificationEditorFactory& other) = default;
ZELHXNIdentificationEditorFactory::~ZELHXNIdentificationEditorFactory() = default;

unsigned char ZELHXNIdentificationEditorFactory::Support(const ZELUnicodeString& editorName) const {
    return SupportsEditor<ZELHXNIdentificationEditor>(editorName);
}

ZELBaseUnknown* ZELHXNIdentificationEditorFactory::Create(const ZELUnicodeString& interfaceName) const {
    return CreateEditor<ZELHXNIdentificationEditor>(interfaceName);
}
