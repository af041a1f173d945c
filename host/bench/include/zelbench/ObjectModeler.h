#pragma once
// The bench of the object modeler and the editor framework: loading a library as the host does, what it
// registered, the host's editor-manager components, and what the editors asked of the host.
#include "ZELTypes.h"

#include <string>
#include <vector>

class ZELBaseUnknown;
class ZELIUserSettings;
class ZELMetaClass;
struct ZELIID;

namespace zelbench {

struct Plugin {
    std::string path;
    void* handle = nullptr;      // the dlopen handle; the library stays loaded for the life of the process
    bool internalModule = false; // the library's marker ZELInternalModuleMarker answered 1
};

// Loads the library (RTLD_NOW | RTLD_LOCAL), then runs the registration entries of every module object
// the load constructed, in table order. Loading a library already loaded answers the same record and
// registers nothing again. Throws std::runtime_error with the loader's message when the load fails.
ZEL_EXPORT const Plugin& LoadPlugin(const std::string& path);

// One registration, in the order the entries ran.
struct Registration {
    enum class Kind { Interface, Implementation, CreationFunction };
    Kind kind;
    std::string name;          // the interface, the class, or the creation function's registered name
    std::string identifier;    // Interface: its identifier, "{...}"
    std::string interfaceName; // Implementation: the interface the class implements
    // Implementation: the components the class extends; empty for a component.
    std::vector<std::string> extendedComponents;
    // Implementation: the tie creator; CreationFunction: the function. Demangled, with parameters, as
    // the library exports it; empty when it is not exported.
    std::string function;
    std::string plugin; // path of the library whose module registered it
};
ZEL_EXPORT std::vector<Registration> Registrations();
// The classes registered as implementing "ZELIUserSettings", the editors, each once, in registration order.
ZEL_EXPORT std::vector<std::string> EditorClasses();

// Dictionary look-ups; null when nothing of that name or identifier is registered.
ZEL_EXPORT ZELMetaClass* FindInterface(const std::string& name);
ZEL_EXPORT ZELMetaClass* FindInterface(const ZELIID& iid);
ZEL_EXPORT ZELMetaClass* FindClass(const std::string& name);

// The host's components that libraries extend with factories, in the order a factory is looked for:
// "ZELUserSettingsManager", "ZELEditorManager", "ZELEditorManager2".
ZEL_EXPORT std::vector<std::string> ComponentNames();
// The host's instance of one of those components, created on first use; the bench keeps its reference.
// Null for any other name.
ZEL_EXPORT ZELBaseUnknown* Component(const std::string& name);
// The names of the interfaces that the component answers through an extension, in registration order.
ZEL_EXPORT std::vector<std::string> FactoriesOf(const std::string& component);
// The editor that the first factory of ZELUserSettingsManager supporting editorName creates, seen through
// "ZELIUserSettings", with a reference for the caller; null when no factory supports it.
ZEL_EXPORT ZELIUserSettings* CreateEditor(const std::string& editorName);

// How many objects of the object modeler, and how many editors, are alive.
ZEL_EXPORT int LiveObjects();
ZEL_EXPORT int LiveEditors();

// What ZELUserSettingsManager::ReadDumpMode() answers; 0 by default.
ZEL_EXPORT void SetDumpMode(int mode);
// The class names of the editors that asked the host to close their window, in order.
ZEL_EXPORT const std::vector<std::string>& CloseRequests();

// Per-test state back to its defaults: the components are released (with the extension objects made for
// them), dump mode 0, no close requests. Loaded libraries and their registrations stay.
ZEL_EXPORT void ResetObjectModeler();

} // namespace zelbench
