#pragma once
// zelhost's command line: the options every command takes, a command's own, its operands, and the
// requests for help and the version. Options may come before or after the command's name; "--" ends
// them, and so does a command's first operand when the command hands on what follows it.
#include "Command.h"

#include <string>
#include <vector>

namespace zelhost {

struct CommandLine {
    Options options;
    const Command* command = nullptr; // null: none named, the dialog
    Arguments args;
    bool help = false;
    bool version = false;
};

// Parses argv into parsed, whose options keep their defaults where the command line gives none. False on
// misuse, with the message in error; parsed.command is then the command named so far, if any.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine& parsed, std::string& error);

// Parses argv and does what it asks: shows the version or help, or runs the command (the dialog when none
// is named) on its operands, options taking their defaults from defaults. Answers the exit status.
int RunCommandLine(int argc, const char* const* argv, const Options& defaults);

} // namespace zelhost
