// The library's module: its registration table, the module object a static initialiser builds over it,
// and the marker that makes the library one of the host's internal modules.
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

// Each entry performs one registration and answers the module object; the first slot stays empty.
const ZELOMRegistrationEntry registrationTable[] = {
    nullptr,
    []() -> ZELOMModule* {
        ZELFillDictionary::AddInterface(IID_ZELIHXNIdentificationEditorFactory,
                                        &ZELIHXNIdentificationEditorFactory::MetaObject);
        return ModuleObject();
    },
    []() -> ZELOMModule* {
        ZELFillDictionary::AddInterface(IID_ZELIHXNMainEditorFactory, &ZELIHXNMainEditorFactory::MetaObject);
        return ModuleObject();
    },
    []() -> ZELOMModule* {
        ZELFillDictionary::AddInterface(IID_ZELIHXNSaveEditorFactory, &ZELIHXNSaveEditorFactory::MetaObject);
        return ModuleObject();
    },
    []() -> ZELOMModule* {
        ZELFillDictionary::AddImplementation(&ZELHXNIdentificationEditor::MetaObject, "ZELIUserSettings",
                                             &CreateTIEZELIUserSettingsZELHXNIdentificationEditor);
        return ModuleObject();
    },
    []() -> ZELOMModule* {
        ZELFillDictionary::AddImplementation(
            &ZELHXNIdentificationEditorFactory::MetaObject, "ZELIHXNIdentificationEditorFactory",
            &CreateTIEZELIHXNIdentificationEditorFactoryZELHXNIdentificationEditorFactory);
        return ModuleObject();
    },
    []() -> ZELOMModule* {
        ZELFillDictionary::AddImplementation(&ZELHXNMainEditor::MetaObject, "ZELIUserSettings",
                                             &CreateTIEZELIUserSettingsZELHXNMainEditor);
        return ModuleObject();
    },
    []() -> ZELOMModule* {
        ZELFillDictionary::AddImplementation(&ZELHXNMainEditorFactory::MetaObject, "ZELIHXNMainEditorFactory",
                                             &CreateTIEZELIHXNMainEditorFactoryZELHXNMainEditorFactory);
        return ModuleObject();
    },
    []() -> ZELOMModule* {
        ZELFillDictionary::AddImplementation(&ZELHXNSaveEditor::MetaObject, "ZELIUserSettings",
                                             &CreateTIEZELIUserSettingsZELHXNSaveEditor);
        return ModuleObject();
    },
    []() -> ZELOMModule* {
        ZELFillDictionary::AddImplementation(&ZELHXNSaveEditorFactory::MetaObject, "ZELIHXNSaveEditorFactory",
                                             &CreateTIEZELIHXNSaveEditorFactoryZELHXNSaveEditorFactory);
        return ModuleObject();
    },
};

ZELOMModule moduleObject(ZELOMModuleInfo{std::begin(registrationTable), std::end(registrationTable)});

ZELOMModule* ModuleObject() {
    return &moduleObject;
}

} // namespace

extern "C" int ZELInternalModuleMarker() {
    return 1;
}
