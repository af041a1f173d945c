// zelhost help [COMMAND] [--man]: the whole program's help, a command's, or the manual page.
#include "HelpCommand.h"

#include "Help.h"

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
    const Command* command = FindCommand(args.operands[0]);
    if (!command) return UsageError("help: unknown command \"" + args.operands[0] + "\"");
    PrintCommandHelp(std::cout, *command);
    return kExitOk;
}

} // namespace zelhost
