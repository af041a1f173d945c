#include "zelbench/Script.h"

#include "script/ExecutionLimit.h"
#include "script/Globals.h"
#include "script/ModuleLoader.h"
#include "script/Protected.h"
#include "script/ScriptRun.h"
#include "script/WorldState.h"
#include "zelbench/ObjectModeler.h"

#include "ESWorld.h"

#include <stdexcept>

namespace zelbench {

using ES::kernel::WorldState;

bool AddScriptBinding(ScriptBinding binding) {
    ES::kernel::AddBindingInstaller(binding);
    return true;
}

duk_context* ScriptContext(ES::World& world) {
    return WorldState::Of(world).ctx;
}

void PushScriptText(duk_context* ctx, std::string_view utf8) {
    ES::kernel::PushText(ctx, utf8);
}

std::string ScriptText(duk_context* ctx, int index) {
    return ES::kernel::TextAt(ctx, index);
}

void SetScriptPrint(ES::World& world, std::function<void(const std::string& line)> print) {
    WorldState::Of(world).print = std::move(print);
}

void SetScriptArgs(ES::World& world, const std::vector<std::string>& args) {
    const std::vector<std::string>* const list = &args;
    auto set = [list](duk_context* c) {
        duk_get_global_string(c, "host");
        duk_push_array(c);
        for (std::size_t i = 0; i < list->size(); ++i) {
            ES::kernel::PushText(c, (*list)[i]);
            duk_put_prop_index(c, -2, static_cast<duk_uarridx_t>(i));
        }
        duk_put_prop_string(c, -2, "args");
        duk_pop(c);
        duk_push_undefined(c);
    };
    if (!ES::kernel::Protected(WorldState::Of(world).ctx, 0, set))
        throw std::runtime_error("cannot set host.args");
    duk_pop(WorldState::Of(world).ctx);
}

ScriptOutcome RunScript(ES::World& world, std::string_view source, const std::string& fileName) {
    const ES::kernel::RunOutcome outcome = ES::kernel::Run(WorldState::Of(world), source, fileName);
    return {outcome.ok, outcome.value, outcome.error, outcome.stopped};
}

void SetScriptTimeLimit(double seconds) {
    ES::kernel::SetTimeLimit(seconds);
}

void StopScripts() noexcept {
    ES::kernel::StopPrograms();
}

std::string ScriptModuleName(const std::string& libraryPath) {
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
    if (!InitialiseScriptModule(world, plugin.handle, ScriptModuleName(libraryPath), error))
        throw std::runtime_error(libraryPath + ": " + error);
}

std::vector<ScriptDeclaration> ScriptDeclarations(ES::World& world) {
    std::vector<ScriptDeclaration> declarations;
    for (const ES::kernel::Declaration& d : WorldState::Of(world).declarations)
        declarations.push_back({d.returnType, d.name, d.parameterTypes, d.accepted, d.committed});
    return declarations;
}

int ScriptCommits(ES::World& world) {
    return WorldState::Of(world).commits;
}

} // namespace zelbench
