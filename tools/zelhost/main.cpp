// zelhost: runs the plug-in as the host does. Without a command, the interactive options dialog.
#include "CommandLine.h"
#include "Help.h"
#include "InstallLayout.h"

#include "zelbench/Diagnostics.h"

#include <iostream>

namespace {

// What went wrong inside the host reaches the person here, as it happens.
void PrintDiagnostic(const zelbench::Diagnostic& diagnostic) {
    std::cerr << diagnostic.Text() << "\n";
}

} // namespace

int main(int argc, char** argv) {
    using namespace zelhost;
    zelbench::SetDiagnosticHandler(PrintDiagnostic);
    UseInstalledResources();
    CommandLine line;
    line.options.libraryPath = DefaultLibraryPath();
    std::string error;
    if (!ParseCommandLine(argc, argv, line, error))
        return UsageError(error, line.command ? line.command->name : "");
    if (line.version) {
        PrintVersion(std::cout);
        return kExitOk;
    }
    if (line.help) {
        if (line.command)
            PrintCommandHelp(std::cout, *line.command);
        else
            PrintHelp(std::cout);
        return kExitOk;
    }
    const Command* command = line.command ? line.command : FindCommand("dialog");
    if (const std::string misuse = CheckOperands(command->name, command->operands, line.args.operands);
        !misuse.empty())
        return UsageError(misuse, command->name);
    return command->run(line.options, line.args);
}
