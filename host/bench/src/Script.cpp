#include "zelbench/Script.h"

#include "script/ExecutionLimit.h"
#include "script/HostBindings.h"
#include "script/ModuleLoader.h"
#include "script/ScriptRun.h"
#include "script/WorldAccess.h"
#include "zelbench/ObjectModeler.h"

#include "ESWorld.h"

#include <stdexcept>

namespace zelbench {

using ES::kernel::StateOf;

void SetScriptPrint(ES::World& world, std::function<void(const std::string& line)> print) {
    ES::kernel::SetPrint(StateOf(world), std::move(print));
}

void SetScriptArgs(ES::World& world, const std::vector<std::string>& args) {
    ES::kernel::SetHostValue(StateOf(world), "args", zelscript::Value::Strings(args));
}

ScriptOutcome RunScript(ES::World& world, std::string_view source, const std::string& fileName) {
    const ES::kernel::RunOutcome outcome = ES::kernel::Run(StateOf(world), source, fileName);
    return {outcome.ok, outcome.value, outcome.error, outcome.stopped};
}

void SetScriptTimeLimit(double seconds) {
    ES::kernel::SetTimeLimit(seconds);
}

void StopScripts() noexcept {
    ES::kernel::StopPrograms();
}

std::string ScriptModuleName(const std::string& libraryPath) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so a bare file name is kept
    // whole. "/opt/libfoo.so.1" becomes "libfoo.so.1", then "foo.so.1", and the cut at the first
    // dot leaves "foo".
    std::string name = libraryPath.substr(libraryPath.rfind('/') + 1);
    if (name.rfind("lib", 0) == 0) name.erase(0, 3);
    return name.substr(0, name.find('.'));
}

bool InitialiseScriptModule(ES::World& world, void* handle, const std::string& moduleName,
                            std::string& error) {
    return ES::kernel::InitialiseModule(world, handle, moduleName, error);
}

void LoadScriptModule(ES::World& world, const std::string& libraryPath) {
    const Plugin& plugin = LoadPlugin(libraryPath);
    std::string error;
    // A refused module ends in an exception that puts the library path before the kernel's error
    // text; InitialiseScriptModule itself reports by its result and leaves the choice to the
    // caller.
    if (!InitialiseScriptModule(world, plugin.handle, ScriptModuleName(libraryPath), error))
        throw std::runtime_error(libraryPath + ": " + error);
}

std::vector<ScriptDeclaration> ScriptDeclarations(ES::World& world) {
    std::vector<ScriptDeclaration> declarations;
    for (const ES::kernel::Declaration& d : ES::kernel::Declarations(StateOf(world)))
        declarations.push_back({d.returnType, d.name, d.parameterTypes, d.accepted, d.committed});
    return declarations;
}

int ScriptCommits(ES::World& world) {
    return ES::kernel::Commits(StateOf(world));
}

} // namespace zelbench
