// zelhost help [COMMAND] [--man]: the whole program's help, a command's, the manual page, or with
// scripting the scripting reference.
#include "HelpCommand.h"

#include "Help.h"
#include "ScriptingReference.h"

#include <iostream>

namespace zelhost {

int Help(const Options&, const Arguments& args) {
    if (args.Has("--man")) {
        if (!args.operands.empty()) return UsageError("help: --man takes no command", "help");
        PrintManPage(std::cout);
        return kExitOk;
    }
    if (args.operands.empty()) {
        PrintHelp(std::cout);
        return kExitOk;
    }
    if (args.operands[0] == "scripting") {
        PrintScriptingReference(std::cout);
        return kExitOk;
    }
    const Command* command = FindCommand(args.operands[0]);
    if (!command) return UsageError("help: unknown command \"" + args.operands[0] + "\"");
    PrintCommandHelp(std::cout, *command);
    return kExitOk;
}

} // namespace zelhost
