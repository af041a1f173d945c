#pragma once
// zelhost's commands: each unit registers its command by name; main parses the options and dispatches.
#include <string>
#include <vector>

namespace zelhost {

// Exit codes of the scripting contract, named for what they mean; some share a value.
constexpr int kExitOk = 0;
constexpr int kExitScriptError = 1; // a script's uncaught error
constexpr int kExitNotSet = 1;      // settings get: the key has no value
constexpr int kExitUsage = 2;       // a usage or start-up error
constexpr int kExitStoreError = 2;  // a store that cannot be read or written

struct Options {
    std::string settingsPath; // empty: the command's default
    std::string adminPath;    // empty: the default administrator store
    bool adminMode = false;
    std::string libraryPath; // the plug-in to load
};

// The script-driven preference page that the options dialog shows, read in place from examples/.
inline constexpr const char* kScriptPagePath = ZEL_SCRIPT_PAGE_FILE;

using CommandFn = int (*)(const Options& options, const std::vector<std::string>& args);

struct Command {
    const char* name;
    const char* usage;
    CommandFn run;
};

// Registers a command at static initialisation; returns true so that it can initialise a static.
bool RegisterCommand(const Command& command);
const std::vector<Command>& Commands();

// Print "zelhost: <message>" on standard error and return kExitUsage, kExitStoreError.
int UsageError(const std::string& message);
int StoreFailure(const std::string& message);

} // namespace zelhost

#define ZELHOST_COMMAND(name, usage, fn)                                                                     \
    static const bool zelhostRegistered_##fn = ::zelhost::RegisterCommand({name, usage, fn})
