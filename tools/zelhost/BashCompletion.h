#pragma once
// zelhost's completion for bash, written from the table of commands: the commands, their subcommands and
// options, and what completes each operand and each option's value.
#include <ostream>

namespace zelhost {

void PrintBashCompletion(std::ostream& out);

} // namespace zelhost
