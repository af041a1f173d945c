#pragma once
// zelhost's commands as data: each command with its operands, its options and its subcommands, listed in
// one table (CommandTable.cpp) that the command line, the help, the manual page and the shell completion
// read. The units in commands/ hold what the commands do.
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
constexpr int kExitRefused = 3;     // a change refused by a lock or by the file system's permissions

// The options every command takes.
struct Options {
    std::string settingsPath; // empty: the command's default
    std::string adminPath;    // empty: the default administrator store
    bool adminMode = false;
    std::string libraryPath; // the plug-in to load
};

// What completes a word: of a shell's command line (files, folders, command names) or of the dialog's
// (its widgets, tabs and object types); Words offers the operand's words.
enum class Completion { None, Words, Files, Folders, Commands, Widgets, Tabs, ObjectTypes };

// An option of the command line: "--name VALUE" (also "--name=VALUE") when value names its value,
// else a flag.
struct OptionSpec {
    const char* name;
    const char* value; // null for a flag
    const char* help;
    Completion completes = Completion::None; // the value
    bool repeats = false;                    // each use adds a value; else the last one counts
};

// How many words an operand takes.
enum class Arity { One, Optional, Any };

// An operand as help shows it ("KEY", "[REPO]", "[ARG...]") and as the command line checks it.
struct Operand {
    std::string shown;
    Arity arity = Arity::One;
    Completion completes = Completion::None;
    std::vector<std::string> words{}; // what Completion::Words offers, or Completion::Commands besides them
    // Why the operand may not be empty, when it may not.
    std::string emptyRefusal{};
};

struct Subcommand;

// What the command line gave a command besides the options every command takes.
struct Arguments {
    // After the command's name, and after the subcommand's when the command has subcommands.
    std::vector<std::string> operands;
    // The command's own options by name ("--port"); a flag maps to an empty value, an option that repeats
    // to each of its values in order.
    std::multimap<std::string, std::string> options;
    const Subcommand* subcommand = nullptr; // the one named, of a command that has them
    bool Has(const std::string& option) const { return options.count(option) > 0; }
    std::vector<std::string> Values(const std::string& option) const;
};

using CommandFn = int (*)(const Options& options, const Arguments& args);

// A part of a command's help below its summary: a heading, then a paragraph or rows of a term and its
// description.
struct HelpSection {
    std::string heading;
    std::string text;
    std::vector<std::pair<std::string, std::string>> rows;
};

// A subcommand ("settings set"): its operands after its name, the command's options that apply to it, and
// what runs it.
struct Subcommand {
    std::string name;
    std::vector<Operand> operands;
    std::vector<std::string> options; // names of the command's options
    std::string summary;
    int (*run)(const std::vector<std::string>& operands, const Arguments& args) = nullptr;
    bool needsAdminMode = false;    // it changes the administrator store
    std::string onlyReadsWith = {}; // an option with which it only reads, and needs no --admin-mode
    bool onlyReads = false;         // it writes no store, whatever its options
    // Whether it writes no store with these arguments: then it opens the user's store for reading only.
    bool OnlyReads(const Arguments& args) const {
        return onlyReads || (!onlyReadsWith.empty() && args.Has(onlyReadsWith));
    }
    bool Takes(const std::string& option) const;
};

struct Command {
    std::string name{};
    // The operands after the name; with subcommands, the first names one.
    std::vector<Operand> operands{};
    std::string summary{}; // one line
    std::vector<HelpSection> sections{};
    std::vector<OptionSpec> options{};
    std::vector<Subcommand> subcommands{};
    CommandFn run = nullptr;
    // Options end at the first operand, which starts what the command hands on (a script's ARGs).
    bool optionsEndAtOperand = false;
};

// Every command, in the order help lists them.
const std::vector<Command>& Commands();
// The options every command takes, as help lists them.
const std::vector<OptionSpec>& CommonOptions();
// The whole program's help after its commands and options, in the order of a manual page's sections: its
// exit status, environment, files, examples and what to see also.
const std::vector<HelpSection>& ProgramSections();
const Command* FindCommand(const std::string& name);
const Subcommand* FindSubcommand(const Command& command, const std::string& name);

// The operands as help shows them: "REPO [KEY]".
std::string Shown(const std::vector<Operand>& operands);

// The operands checked against the command's (or a subcommand's): "settings get: missing KEY",
// "info: unexpected argument more". Empty when they fit.
std::string CheckOperands(const std::string& what, const std::vector<Operand>& expected,
                          const std::vector<std::string>& operands);

// Misuse: "zelhost: <message>" on standard error, then where help is, for the whole program or for the
// named command; returns kExitUsage.
int UsageError(const std::string& message, const std::string& command = {});
// Errors that are no misuse (a library that does not load, a script that cannot be read):
// "zelhost: <message>" and kExitUsage, without the hint.
int Failure(const std::string& message);
// A store that cannot be read or written: kExitStoreError.
int StoreFailure(const std::string& message);
// A change that a lock or the file system's permissions refused, the message naming the key or the file:
// kExitRefused.
int RefusedChange(const std::string& message);

} // namespace zelhost
