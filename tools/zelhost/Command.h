#pragma once
// zelhost's commands: each unit registers its command by name; main parses the options and dispatches.
#include <string>
#include <vector>

namespace zelhost {

// Exit codes of the scripting contract.
constexpr int kExitOk = 0;
constexpr int kExitScriptError = 1;
constexpr int kExitUsage = 2;

struct Options {
    std::string settingsPath; // empty: the command's default
    std::string adminPath;    // empty: the default administrator store
    bool adminMode = false;
    std::string libraryPath; // the plug-in to load
};

using CommandFn = int (*)(const Options& options, const std::vector<std::string>& args);

struct Command {
    const char* name;
    const char* usage;
    CommandFn run;
};

// Registers a command at static initialisation; returns true so that it can initialise a static.
bool RegisterCommand(const Command& command);
const std::vector<Command>& Commands();
// The command of that name, or null.
const Command* Find(const std::string& name);

// Prints "zelhost: <message>" on standard error and returns kExitUsage.
int UsageError(const std::string& message);

} // namespace zelhost

#define ZELHOST_COMMAND(name, usage, fn)                                                                     \
    static const bool zelhostRegistered_##fn = ::zelhost::RegisterCommand({name, usage, fn})
