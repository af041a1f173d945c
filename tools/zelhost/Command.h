#pragma once
// zelhost's commands: each unit registers its command by name with its help; the command line
// (CommandLine.h) parses the options and main dispatches.
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zelhost {

// Exit codes of the scripting contract, named for what they mean; some share a value.
constexpr int kExitOk = 0;
constexpr int kExitScriptError = 1; // a script's uncaught error
constexpr int kExitNotSet = 1;      // settings get: the key has no value
constexpr int kExitDrift = 1;       // settings update --check: the administrator store differs from the files
constexpr int kExitFailed = 1;      // the dialog from a pipe: a command was refused or failed
constexpr int kExitUsage = 2;       // a usage or start-up error
constexpr int kExitStoreError = 2;  // a store that cannot be read or written

// The options every command takes.
struct Options {
    std::string settingsPath; // empty: the command's default
    std::string adminPath;    // empty: the default administrator store
    bool adminMode = false;
    std::string libraryPath; // the plug-in to load
};

// An option of the command line: "--name VALUE" (also "--name=VALUE") when value names its value,
// else a flag.
struct OptionSpec {
    const char* name;
    const char* value; // null for a flag
    const char* help;
};

// What the command line gave a command besides the options every command takes.
struct Arguments {
    std::vector<std::string> operands;
    // The command's own options by name ("--port"); a flag maps to an empty value.
    std::map<std::string, std::string> options;
    bool Has(const std::string& option) const { return options.count(option) > 0; }
};

using CommandFn = int (*)(const Options& options, const Arguments& args);

// A part of a command's help below its summary: a heading, then a paragraph or rows of a term and its
// description.
struct HelpSection {
    std::string heading;
    std::string text;
    std::vector<std::pair<std::string, std::string>> rows;
};

struct Command {
    std::string name{};
    // The operands after the name, as help shows them and CheckOperands reads them: "FILE.js [ARG...]",
    // optional ones in brackets, "..." for any number.
    std::string operands{};
    std::string summary{}; // one line
    std::vector<HelpSection> sections{};
    std::vector<OptionSpec> options{};
    CommandFn run = nullptr;
    // Options end at the first operand, which starts what the command hands on (a script's ARGs).
    bool optionsEndAtOperand = false;
};

// Registers a command at static initialisation; returns true so that it can initialise a static.
bool RegisterCommand(const Command& command);
// In the order help lists them.
const std::vector<Command>& Commands();
const Command* FindCommand(const std::string& name);

// The operands checked against the command's (or a subcommand's) operand names: "settings get: missing
// KEY", "info: unexpected argument more". Empty when they fit.
std::string CheckOperands(const std::string& what, const std::string& names,
                          const std::vector<std::string>& operands);

// Misuse: "zelhost: <message>" on standard error, then where help is, for the whole program or for the
// named command; returns kExitUsage.
int UsageError(const std::string& message, const std::string& command = {});
// Errors that are no misuse (a library that does not load, a script that cannot be read, a locked key):
// "zelhost: <message>" and kExitUsage, without the hint.
int Failure(const std::string& message);
// A store that cannot be read or written: kExitStoreError.
int StoreFailure(const std::string& message);

} // namespace zelhost

#define ZELHOST_COMMAND(fn, ...)                                                                             \
    static const bool zelhostRegistered_##fn = ::zelhost::RegisterCommand(::zelhost::Command{__VA_ARGS__})
