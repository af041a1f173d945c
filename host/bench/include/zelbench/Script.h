#pragma once
// The script kernel as tests and zelhost drive it: the globals of a world, running a program, offering a
// library's script functions to a world, and what the libraries declared. The host object's bindings are
// in ScriptBinding.h.
#include "ZELTypes.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ES {
class World;
}

namespace zelbench {

// Where print(…) sends its lines; standard output by default.
ZEL_EXPORT void SetScriptPrint(ES::World& world, std::function<void(const std::string& line)> print);
// host.args, as strings.
ZEL_EXPORT void SetScriptArgs(ES::World& world, const std::vector<std::string>& args);

struct ScriptOutcome {
    bool ok = false;
    std::string value; // the program's completion value as String() gives it
    std::string error; // uncaught error: "FILE:LINE: message"
};
// Compiles source (UTF-8) as the program fileName and runs it.
ZEL_EXPORT ScriptOutcome RunScript(ES::World& world, std::string_view source, const std::string& fileName);

// The module name of a library file: "…/libZELHXNNavWintop.so" gives "ZELHXNNavWintop".
ZEL_EXPORT std::string ScriptModuleName(const std::string& libraryPath);
// Offers the script functions of a loaded library (its dlopen handle) to world: "<moduleName>_get", the
// descriptor's format and name checked, then its initialise called with world. False with the reason.
ZEL_EXPORT bool InitialiseScriptModule(ES::World& world, void* handle, const std::string& moduleName,
                                       std::string& error);
// LoadPlugin(libraryPath), then InitialiseScriptModule under the file's module name. Throws
// std::runtime_error with the reason when either fails.
ZEL_EXPORT void LoadScriptModule(ES::World& world, const std::string& libraryPath);

// One AddFunction call, in order.
struct ScriptDeclaration {
    std::string returnType;
    std::string name;
    std::string parameterTypes;
    bool accepted = false;  // the kernel took it (see ES::Namespace::AddFunction)
    bool committed = false; // a commit made it a global
};
ZEL_EXPORT std::vector<ScriptDeclaration> ScriptDeclarations(ES::World& world);
// How many times a namespace of the world was committed.
ZEL_EXPORT int ScriptCommits(ES::World& world);

} // namespace zelbench
