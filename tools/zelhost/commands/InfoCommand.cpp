// zelhost info: what the library registered with the object modeler and with the script kernel, in
// registration order.
#include "InfoCommand.h"

#include "ESWorld.h"
#include "zelbench/ObjectModeler.h"
#include "zelbench/Script.h"

#include <iostream>
#include <stdexcept>

namespace zelhost {

namespace {

// Writes one line for one registration; Info calls it in the order that Registrations() gives, so
// the output keeps that order.
void PrintRegistration(std::ostream& out, const zelbench::Registration& r) {
    using Kind = zelbench::Registration::Kind;
    // There is no default case: a kind without a case here would print nothing at all.
    switch (r.kind) {
    case Kind::Interface:
        out << "interface " << r.name << " " << r.identifier << "\n";
        break;
    case Kind::Implementation:
        out << "class " << r.name << " implements " << r.interfaceName;
        if (!r.function.empty()) out << " through " << r.function;
        // An empty list ends the line with ", component"; a list of A and B ends it with ",
        // extends A, B".
        if (r.extendedComponents.empty()) {
            out << ", component\n";
        } else {
            out << ", extends";
            for (size_t i = 0; i < r.extendedComponents.size(); ++i)
                out << (i ? ", " : " ") << r.extendedComponents[i];
            out << "\n";
        }
        break;
    case Kind::CreationFunction:
        out << "creation function " << r.name;
        if (!r.function.empty()) out << " = " << r.function;
        out << "\n";
        break;
    }
}

// The script functions the library declares in a fresh world of the kernel, with their signatures.
void PrintScriptFunctions(std::ostream& out, const std::string& libraryPath) {
    ES::World world;
    // The module is loaded into the world first, since the loop below reads the declarations back
    // from that same world.
    zelbench::LoadScriptModule(world, libraryPath);
    for (const zelbench::ScriptDeclaration& d : zelbench::ScriptDeclarations(world))
        out << "script function " << d.returnType << " " << d.name << "(" << d.parameterTypes << ")"
            << (d.committed ? "" : ", not committed") << "\n";
}

} // namespace

int Info(const Options& options, const Arguments&) {
    try {
        const zelbench::Plugin& plugin = zelbench::LoadPlugin(options.libraryPath);
        std::cout << "library " << plugin.path << (plugin.internalModule ? ", internal module" : "") << "\n";
        // Registrations are matched by plugin.path, the path of the loaded plugin, not by the text
        // of options.libraryPath; those of another plugin are skipped.
        for (const zelbench::Registration& r : zelbench::Registrations())
            if (r.plugin == plugin.path) PrintRegistration(std::cout, r);
        PrintScriptFunctions(std::cout, plugin.path);
    } catch (const std::exception& e) {
        // A failure in the script part comes after the registrations were written, so standard
        // output may already hold a partial listing.
        return Failure(e.what());
    }
    return kExitOk;
}

} // namespace zelhost
