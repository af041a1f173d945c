// The library's module: its registration table, the module object a static initialiser builds over it,
// and the marker that makes the library one of the host's internal modules.
#include "BelvastCtlTweakerEditorWithButtonSYPIntro.h"
#include "TIEZELIHXNIdentificationEditorFactoryZELHXNIdentificationEditorFactory.h"
#include "TIEZELIHXNMainEditorFactoryZELHXNMainEditorFactory.h"
#include "TIEZELIHXNSaveEditorFactoryZELHXNSaveEditorFactory.h"
#include "TIEZELIUserSettingsZELHXNIdentificationEditor.h"
#include "TIEZELIUserSettingsZELHXNMainEditor.h"
#include "TIEZELIUserSettingsZELHXNSaveEditor.h"
#include "ZELFillDictionary.h"
#include "ZELOMModule.h"

#include <iterator>

namespace {

ZELOMModule* ModuleObject();

// A registration entry recording an interface under its identifier.
template <class Interface, const ZELIID& iid> ZELOMModule* InterfaceEntry() {
    ZELFillDictionary::AddInterface(iid, &Interface::MetaObject);
    return ModuleObject();
}

// A registration entry recording that Implementation implements Interface through the tied objects that
// creator makes.
template <class Implementation, class Interface, ZELFillDictionary::TieCreator creator>
ZELOMModule* ImplementationEntry() {
    ZELFillDictionary::AddImplementation(&Implementation::MetaObject, Interface::ClassName(), creator);
    return ModuleObject();
}

// A registration entry recording function under name, for the host to call by that name.
template <const char* name, ZELFillDictionary::CreationFunction function>
ZELOMModule* CreationFunctionEntry() {
    ZELFillDictionary::AddCreationFunction(name, function);
    return ModuleObject();
}

constexpr char kStyledControlBuilder[] = "BelvastCtlTweakerEditorWithButtonSYPMetaClassBuilder";

// The first slot stays empty.
const ZELOMRegistrationEntry registrationTable[] = {
    nullptr,
    InterfaceEntry<ZELIHXNIdentificationEditorFactory, IID_ZELIHXNIdentificationEditorFactory>,
    InterfaceEntry<ZELIHXNMainEditorFactory, IID_ZELIHXNMainEditorFactory>,
    InterfaceEntry<ZELIHXNSaveEditorFactory, IID_ZELIHXNSaveEditorFactory>,
    ImplementationEntry<ZELHXNIdentificationEditor, ZELIUserSettings,
                        CreateTIEZELIUserSettingsZELHXNIdentificationEditor>,
    ImplementationEntry<ZELHXNIdentificationEditorFactory, ZELIHXNIdentificationEditorFactory,
                        CreateTIEZELIHXNIdentificationEditorFactoryZELHXNIdentificationEditorFactory>,
    ImplementationEntry<ZELHXNMainEditor, ZELIUserSettings, CreateTIEZELIUserSettingsZELHXNMainEditor>,
    ImplementationEntry<ZELHXNMainEditorFactory, ZELIHXNMainEditorFactory,
                        CreateTIEZELIHXNMainEditorFactoryZELHXNMainEditorFactory>,
    ImplementationEntry<ZELHXNSaveEditor, ZELIUserSettings, CreateTIEZELIUserSettingsZELHXNSaveEditor>,
    ImplementationEntry<ZELHXNSaveEditorFactory, ZELIHXNSaveEditorFactory,
                        CreateTIEZELIHXNSaveEditorFactoryZELHXNSaveEditorFactory>,
    CreationFunctionEntry<kStyledControlBuilder,
                          fctCreateBelvastCtlTweakerEditorWithButtonSYPMetaClassBuilder>,
};

ZELOMModule moduleObject(ZELOMModuleInfo{std::begin(registrationTable), std::end(registrationTable)});

ZELOMModule* ModuleObject() {
    return &moduleObject;
}

} // namespace

extern "C" int ZELInternalModuleMarker() {
    return 1;
}
