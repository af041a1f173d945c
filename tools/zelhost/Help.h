#pragma once
// zelhost's help, drawn from the table of commands and the common options: the whole program's,
// one command's, and the manual page made from the same texts.
#include "Command.h"

#include <ostream>

namespace zelhost {

void PrintHelp(std::ostream& out);
void PrintCommandHelp(std::ostream& out, const Command& command);
void PrintVersion(std::ostream& out);
// The manual page, in roff.
void PrintManPage(std::ostream& out);

} // namespace zelhost
