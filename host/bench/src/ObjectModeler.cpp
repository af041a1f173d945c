/*
 * Loads plugin libraries, reports what they registered in the dictionary and creates editors
 * through their factories. CreateEditor gets the settings manager from Component, asks FactoriesOf
 * for the interfaces that extend it, and tries each until a factory yields an editor. A plugin
 * must therefore be loaded before its editors can be found. Components are created on first use
 * and shared until ResetObjectModeler releases them, while loaded plugins stay for the life of the
 * process.
 */
#include "zelbench/ObjectModeler.h"

#include "ZELEditorManager.h"
#include "ZELEditorManager2.h"
#include "ZELIGenericFactory.h"
#include "ZELIUserSettings.h"
#include "ZELMetaClass.h"
#include "ZELUserSettingsManager.h"
#include "editor/EditorFrameworkState.h"
#include "om/Dictionary.h"
#include "om/ObjectModelerState.h"

#include <cxxabi.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <stdexcept>

namespace zelbench {

using standin::editor::EditorFrameworkState;
using standin::editor::TheEditorFrameworkState;
using standin::om::Dictionary;
using standin::om::TheDictionary;

namespace {

// A deque, because LoadPlugin returns references to its elements: adding at the end leaves them
// valid, which a vector would not.
std::deque<Plugin>& Plugins() {
    static std::deque<Plugin> plugins;
    return plugins;
}

// The library's marker: a function without parameters answering 1 for one of the host's own modules.
constexpr const char* kInternalModuleMarker = "ZELInternalModuleMarker";

// Components are counted by reference, so the owning pointer gives up its reference instead of
// deleting the object.
struct ComponentRelease {
    void operator()(ZELBaseUnknown* component) const { component->Release(); }
};
using ComponentPtr = std::unique_ptr<ZELBaseUnknown, ComponentRelease>;

std::map<std::string, ComponentPtr, std::less<>>& Components() {
    static std::map<std::string, ComponentPtr, std::less<>> components;
    return components;
}

template <class Component> ZELBaseUnknown* New() {
    return new Component;
}

// The host's components that libraries extend with factories, in the order a factory is looked for.
struct ComponentClass {
    const char* name;
    ZELBaseUnknown* (*create)();
};
constexpr ComponentClass kComponentClasses[] = {
    {"ZELUserSettingsManager", New<ZELUserSettingsManager>},
    {"ZELEditorManager", New<ZELEditorManager>},
    {"ZELEditorManager2", New<ZELEditorManager2>},
};

ZELBaseUnknown* NewComponent(std::string_view name) {
    // A linear search by exact name; a name outside the table gives null.
    for (const ComponentClass& component : kComponentClasses)
        if (name == component.name) return component.create();
    return nullptr;
}

// The exported symbol at address, demangled with its parameters; empty when none starts there.
std::string ExportedName(const void* address) {
    Dl_info info{};
    // dladdr answers the nearest symbol at or before the address. Without the comparison of
    // addresses, a function that is not exported would be reported under its neighbour's name.
    if (!address || !dladdr(address, &info) || !info.dli_sname || info.dli_saddr != address) return {};
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status), &std::free);
    // A C function's name is not mangled and fails to demangle, so it is returned as it stands.
    return status == 0 && demangled ? demangled.get() : info.dli_sname;
}

template <class Function> const void* Address(Function function) {
    return reinterpret_cast<const void*>(function);
}

} // namespace

const Plugin& LoadPlugin(const std::string& path) {
    // RTLD_NOW makes a library with unresolved functions fail here rather than at a later call.
    // RTLD_LOCAL keeps its symbols from resolving those of libraries loaded afterwards.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror clears the message as it returns it, so it is read once and kept.
        const char* error = dlerror();
        throw std::runtime_error(error ? error : "cannot load " + path);
    }
    auto& plugins = Plugins();
    // Compared by handle and not by path, since dlopen gives the same handle for a library reached
    // through another path.
    const auto known =
        std::find_if(plugins.begin(), plugins.end(), [&](const Plugin& p) { return p.handle == handle; });
    if (known != plugins.end()) {
        // Already loaded: give back the reference this load took.
        dlclose(handle);
        return *known;
    }
    Plugin& plugin = plugins.emplace_back();
    plugin.path = path;
    plugin.handle = handle;
    // A library without the marker keeps the default of internalModule; one that has it must
    // answer exactly 1 to count as internal.
    if (auto marker = reinterpret_cast<int (*)()>(dlsym(handle, kInternalModuleMarker)))
        plugin.internalModule = marker() == 1;
    standin::om::ReadConstructedModules(path);
    return plugin;
}

std::vector<Registration> Registrations() {
    std::vector<Registration> registrations;
    for (const Dictionary::Entry& entry : TheDictionary().Entries()) {
        Registration r{};
        r.plugin = entry.plugin;
        // May be null, in which case interfaces and implementations are listed with an empty name
        // instead of being left out.
        ZELMetaClass* meta = entry.Meta();
        switch (entry.kind) {
        case Dictionary::Kind::Interface:
            r.kind = Registration::Kind::Interface;
            r.name = meta ? meta->GetName() : "";
            r.identifier = entry.iid.ToString();
            break;
        case Dictionary::Kind::Implementation:
            r.kind = Registration::Kind::Implementation;
            r.name = meta ? meta->GetName() : "";
            r.interfaceName = entry.name;
            if (meta) r.extendedComponents = meta->GetExtendedComponents();
            r.function = ExportedName(Address(entry.tieCreator));
            break;
        case Dictionary::Kind::CreationFunction:
            r.kind = Registration::Kind::CreationFunction;
            r.name = entry.name;
            r.function = ExportedName(Address(entry.creation));
            break;
        }
        registrations.push_back(std::move(r));
    }
    return registrations;
}

ZELMetaClass* FindInterface(const std::string& name) {
    return TheDictionary().FindInterface(name);
}
ZELMetaClass* FindInterface(const ZELIID& iid) {
    return TheDictionary().FindInterface(iid);
}
ZELMetaClass* FindClass(const std::string& name) {
    return TheDictionary().FindClass(name);
}

std::vector<std::string> EditorClasses() {
    std::vector<std::string> classes;
    // A class can be registered for the interface more than once; it is listed once, at the place
    // of its first registration.
    for (const Registration& r : Registrations())
        if (r.kind == Registration::Kind::Implementation && r.interfaceName == "ZELIUserSettings" &&
            std::find(classes.begin(), classes.end(), r.name) == classes.end())
            classes.push_back(r.name);
    return classes;
}

std::vector<std::string> ComponentNames() {
    std::vector<std::string> names;
    for (const ComponentClass& component : kComponentClasses)
        names.emplace_back(component.name);
    return names;
}

// Returns a borrowed pointer: the map keeps the reference, so the caller must not release it, and
// it is invalid after ResetObjectModeler. An unknown name gives null and is not remembered.
ZELBaseUnknown* Component(const std::string& name) {
    auto& components = Components();
    if (const auto it = components.find(name); it != components.end()) return it->second.get();
    ZELBaseUnknown* component = NewComponent(name);
    if (component) components.emplace(name, ComponentPtr(component));
    return component;
}

std::vector<std::string> FactoriesOf(const std::string& component) {
    // The component's class and its bases: an extension of a base extends the component too.
    std::vector<std::string> classes{component};
    if (ZELBaseUnknown* instance = Component(component))
        for (const ZELMetaClass* meta = instance->GetMetaObject()->GetBase(); meta; meta = meta->GetBase())
            classes.emplace_back(meta->GetName());
    std::vector<std::string> interfaces;
    for (const Dictionary::Entry& entry : TheDictionary().Entries()) {
        const ZELMetaClass* meta = entry.kind == Dictionary::Kind::Implementation ? entry.Meta() : nullptr;
        if (!meta || meta->GetKind() != ZELMetaClass::Kind::Extension) continue;
        const auto& extended = meta->GetExtendedComponents();
        const bool extends = std::any_of(classes.begin(), classes.end(), [&](const std::string& c) {
            return std::find(extended.begin(), extended.end(), c) != extended.end();
        });
        // Several extensions may implement the same interface. It is listed once, since
        // CreateEditor queries by interface name.
        if (extends && std::find(interfaces.begin(), interfaces.end(), entry.name) == interfaces.end())
            interfaces.push_back(entry.name);
    }
    return interfaces;
}

ZELIUserSettings* CreateEditor(const std::string& editorName) {
    const std::string manager = "ZELUserSettingsManager";
    ZELBaseUnknown* component = Component(manager);
    const ZELUnicodeString name(editorName);
    // The first factory that supports the name and creates a suitable editor wins, so the order of
    // the dictionary's entries decides between two that could.
    for (const std::string& interfaceName : FactoriesOf(manager)) {
        ZELBaseUnknown* answer = component->QueryInterface(interfaceName.c_str());
        auto* factory = dynamic_cast<ZELIGenericFactory*>(answer);
        ZELBaseUnknown* editor =
            factory && factory->Support(name) ? factory->Create("ZELIUserSettings") : nullptr;
        // Released only after Create, because factory points into the same object. It is released
        // whether or not it proved to be a factory.
        if (answer) answer->Release();
        if (!editor) continue;
        // The reference passes to the caller, who must release it. An object that is not a
        // ZELIUserSettings is released below, and the next factory is tried.
        if (auto* settings = dynamic_cast<ZELIUserSettings*>(editor)) return settings;
        editor->Release();
    }
    return nullptr;
}

int LiveObjects() {
    return standin::om::LiveObjectCount();
}
int LiveEditors() {
    return TheEditorFrameworkState().liveEditors;
}

void SetDumpMode(int mode) {
    TheEditorFrameworkState().dumpMode = mode;
}
const std::vector<std::string>& CloseRequests() {
    return TheEditorFrameworkState().closeRequests;
}

void ResetObjectModeler() {
    // Releases the shared components, so pointers from Component end here. The count of live
    // editors is left alone, and plugins remain loaded.
    Components().clear();
    EditorFrameworkState& state = TheEditorFrameworkState();
    state.dumpMode = 0;
    state.closeRequests.clear();
}

} // namespace zelbench
