// zelhost: runs the plug-in as the host does. Options come before the command; no command starts the
// interactive options dialog.
#include "Command.h"

#include "zelbench/Diagnostics.h"

#include <dlfcn.h>

#include <cstring>
#include <iostream>

namespace zelhost {

namespace {

std::vector<Command>& Registry() {
    static std::vector<Command> commands;
    return commands;
}

// The plug-in built beside this executable.
std::string DefaultLibraryPath() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&DefaultLibraryPath), &info) && info.dli_fname) {
        std::string self = info.dli_fname;
        const auto slash = self.rfind('/');
        if (slash != std::string::npos) return self.substr(0, slash + 1) + ZEL_PLUGIN_FILE;
    }
    return ZEL_PLUGIN_FILE;
}

void PrintUsage(std::ostream& out) {
    out << "usage: zelhost [--settings PATH] [--admin PATH] [--admin-mode] [--library PATH] [COMMAND "
           "[ARG...]]\n"
           "commands:\n";
    for (const Command& c : Registry())
        out << "  " << c.usage << "\n";
}

// What went wrong inside the host reaches the person here, as it happens.
void PrintDiagnostic(const zelbench::Diagnostic& diagnostic) {
    std::cerr << diagnostic.Text() << "\n";
}

const Command* Find(const std::string& name) {
    for (const Command& c : Registry())
        if (name == c.name) return &c;
    return nullptr;
}

int Report(const std::string& message, int exitCode) {
    std::cerr << "zelhost: " << message << "\n";
    return exitCode;
}

} // namespace

bool RegisterCommand(const Command& command) {
    Registry().push_back(command);
    return true;
}

const std::vector<Command>& Commands() {
    return Registry();
}

int UsageError(const std::string& message) {
    return Report(message, kExitUsage);
}

int StoreFailure(const std::string& message) {
    return Report(message, kExitStoreError);
}

} // namespace zelhost

int main(int argc, char** argv) {
    using namespace zelhost;
    zelbench::SetDiagnosticHandler(PrintDiagnostic);
    Options options;
    options.libraryPath = DefaultLibraryPath();
    int i = 1;
    for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
        const std::string option = argv[i];
        const auto value = [&](std::string& target) {
            if (i + 1 >= argc) return false;
            target = argv[++i];
            return true;
        };
        if (option == "--help") {
            PrintUsage(std::cout);
            return kExitOk;
        } else if (option == "--admin-mode") {
            options.adminMode = true;
        } else if (option == "--settings") {
            if (!value(options.settingsPath)) return UsageError("--settings needs a path");
        } else if (option == "--admin") {
            if (!value(options.adminPath)) return UsageError("--admin needs a path");
        } else if (option == "--library") {
            if (!value(options.libraryPath)) return UsageError("--library needs a path");
        } else {
            PrintUsage(std::cerr);
            return UsageError("unknown option " + option);
        }
    }
    // Without a command, the interactive dialog.
    const std::string name = i < argc ? argv[i++] : "dialog";
    const Command* command = Find(name);
    if (!command) {
        PrintUsage(std::cerr);
        return UsageError("unknown command " + name);
    }
    return command->run(options, std::vector<std::string>(argv + i, argv + argc));
}
