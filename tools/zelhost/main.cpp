// zelhost: runs the plug-in as the host does. Without a command, the interactive options dialog.
#include "CommandLine.h"
#include "InstallLayout.h"

#include "zelbench/Diagnostics.h"

#include <signal.h>

#include <iostream>

namespace {

// What went wrong inside the host reaches the person here, as it happens.
void PrintDiagnostic(const zelbench::Diagnostic& diagnostic) {
    std::cerr << diagnostic.Text() << "\n";
}

} // namespace

int main(int argc, char** argv) {
    using namespace zelhost;
    // A write past the file size limit (ulimit -f) fails with EFBIG, and the store says so, instead of the
    // signal ending the process in the middle of a save.
    signal(SIGXFSZ, SIG_IGN);
    zelbench::SetDiagnosticHandler(PrintDiagnostic);
    UseInstalledResources();
    Options defaults;
    defaults.libraryPath = DefaultLibraryPath();
    return RunCommandLine(argc, argv, defaults);
}
