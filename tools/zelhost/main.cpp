// zelhost: runs the plug-in as the host does. Options come before the command; no command starts the
// interactive options dialog.
#include "Command.h"

#include "zelbench/Diagnostics.h"

#include <dlfcn.h>
#include <signal.h>

#include <cstring>
#include <iostream>

namespace zelhost {

namespace {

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
    for (const Command& c : Commands())
        out << "  " << c.usage << "\n";
}

// What went wrong inside the host reaches the person here, as it happens.
void PrintDiagnostic(const zelbench::Diagnostic& diagnostic) {
    std::cerr << diagnostic.Text() << "\n";
}

} // namespace

} // namespace zelhost

int main(int argc, char** argv) {
    using namespace zelhost;
    // A write past the file size limit (ulimit -f) fails with EFBIG, and the store says so, instead of the
    // signal ending the process in the middle of a save.
    signal(SIGXFSZ, SIG_IGN);
    zelbench::SetDiagnosticHandler(PrintDiagnostic);
    Options options;
    options.libraryPath = DefaultLibraryPath();
    int i = 1;
    for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
        const std::string option = argv[i];
        // The option's path, never an empty one: that would silently stand for the default. Empty when
        // there is one, else what is wrong.
        const auto path = [&](std::string& target) -> std::string {
            if (i + 1 >= argc) return option + " needs a path";
            if (!*argv[i + 1]) return option + " needs a path, not an empty one";
            target = argv[++i];
            return {};
        };
        std::string wrong;
        if (option == "--help") {
            PrintUsage(std::cout);
            return kExitOk;
        } else if (option == "--admin-mode") {
            options.adminMode = true;
        } else if (option == "--settings") {
            wrong = path(options.settingsPath);
        } else if (option == "--admin") {
            wrong = path(options.adminPath);
        } else if (option == "--library") {
            wrong = path(options.libraryPath);
        } else {
            PrintUsage(std::cerr);
            return UsageError("unknown option " + option);
        }
        if (!wrong.empty()) return UsageError(wrong);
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
