/*
 * Turns argv into an exit status. RunCommandLine has ParseCommandLine sort the words into options,
 * a command and operands, answers a request for the version or help, and otherwise checks the
 * operand count and calls the command's run function. Commands come from a registry sorted by
 * name, which RegisterCommand must have filled before parsing starts. Parsing and checking hand
 * their errors back as text; printing to standard error and choosing the exit status is left to
 * UsageError, Failure and StoreFailure.
 */
#include "CommandLine.h"

#include "Help.h"

#include <algorithm>
#include <iostream>
#include <sstream>

namespace zelhost {

namespace {

// The vector is created on the first call, so a registration made during static initialization
// finds it ready, whatever order the source files initialize in.
std::vector<Command>& Registry() {
    static std::vector<Command> commands;
    return commands;
}

int Report(const std::string& message, int exitCode) {
    std::cerr << "zelhost: " << message << "\n";
    return exitCode;
}

// "--name" and "-h" are options, and so is "--name=value"; "-" alone, "-7" and the like are operands, so
// that a negative number needs no "--" before it.
bool IsOption(const std::string& word) {
    // The length test keeps a bare "--" out, which ParseCommandLine treats as the end of the
    // options.
    return word == "-h" || (word.size() > 2 && word.compare(0, 2, "--") == 0);
}

const OptionSpec* FindOption(const std::vector<OptionSpec>& options, const std::string& name) {
    for (const OptionSpec& option : options)
        if (name == option.name) return &option;
    return nullptr;
}

// "A", "A and B", "A, B and C".
std::string Enumeration(const std::vector<std::string>& names) {
    std::string out;
    // For A, B and C, i = 1 puts ", " before B, and i = 2 puts " and " before C because 2 + 1
    // equals the size. The test for i == 0 comes first, so a single name gets no " and ".
    for (std::size_t i = 0; i < names.size(); ++i)
        out += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return out;
}

} // namespace

// Pushing may reallocate the vector and sorting moves its elements, so a pointer from FindCommand
// holds only until the next registration. Duplicate names are not refused; FindCommand then
// answers whichever was sorted first.
bool RegisterCommand(const Command& command) {
    std::vector<Command>& commands = Registry();
    commands.push_back(command);
    std::sort(commands.begin(), commands.end(),
              [](const Command& a, const Command& b) { return a.name < b.name; });
    return true;
}

const std::vector<Command>& Commands() {
    return Registry();
}

const Command* FindCommand(const std::string& name) {
    for (const Command& c : Registry())
        if (name == c.name) return &c;
    return nullptr;
}

// Judges operands by the words of names: "[X]" is optional, a word containing "..." lifts the
// upper limit and adds nothing to the minimum, and any other word is required. An empty result
// means the count fits; what the operands say is left to the command.
std::string CheckOperands(const std::string& what, const std::string& names,
                          const std::vector<std::string>& operands) {
    std::vector<std::string> required;
    std::size_t optional = 0;
    bool repeats = false;
    std::istringstream words(names);
    for (std::string word; words >> word;) {
        if (word.find("...") != std::string::npos)
            repeats = true;
        else if (word[0] == '[')
            ++optional;
        else
            required.push_back(word);
    }
    // For "WIDGET VALUE" with one operand given, the range starts at required.begin() + 1 and the
    // message ends in "missing VALUE". The size test above keeps that iterator inside the vector.
    if (operands.size() < required.size())
        return what + ": missing " +
               Enumeration(std::vector<std::string>(required.begin() + operands.size(), required.end()));
    if (!repeats && operands.size() > required.size() + optional)
        return what + ": unexpected argument \"" + operands[required.size() + optional] + "\"";
    return {};
}

// A null second field marks an option without a value, and "PATH" makes ParseCommandLine refuse an
// empty one. An option added here also needs its own branch there, or its value lands among the
// command's own options.
const std::vector<OptionSpec>& CommonOptions() {
    static const std::vector<OptionSpec> options = {
        {"--settings", "PATH",
         "the user's settings store (default $XDG_CONFIG_HOME/zelhost/settings.db, else "
         "~/.config/zelhost/settings.db)"},
        {"--admin", "PATH",
         "the administrator store of values and locks (default /etc/zelhost/admin.db; missing: none)"},
        {"--admin-mode", nullptr,
         "the session is the administrator's: locks change, and OK writes the administrator store"},
        {"--library", "PATH", "the library to load (default the one installed beside zelhost)"},
        {"--help", nullptr, "show this help, or the command's, and exit"},
        {"--version", nullptr, "show zelhost's version and exit"},
    };
    return options;
}

// Goes through the words once, left to right. A command's own options are therefore recognized
// only after its name, while the common ones are also accepted before it.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine& parsed, std::string& error) {
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (!optionsEnded && word == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !IsOption(word)) {
            if (!parsed.command) {
                parsed.command = FindCommand(word);
                if (!parsed.command) {
                    error = "unknown command \"" + word + "\"";
                    return false;
                }
                continue;
            }
            parsed.args.operands.push_back(word);
            // From here on even words such as "--help" are kept as operands for the command.
            if (parsed.command->optionsEndAtOperand) optionsEnded = true;
            continue;
        }
        // "--admin=a=b" gives the name "--admin" and the value "a=b", since only the first "="
        // splits. Without one, equals is npos and substr takes the whole word.
        const std::size_t equals = word.find('=');
        const std::string name = word == "-h" ? "--help" : word.substr(0, equals);
        const OptionSpec* common = FindOption(CommonOptions(), name);
        const OptionSpec* own = parsed.command ? FindOption(parsed.command->options, name) : nullptr;
        const OptionSpec* spec = common ? common : own;
        const std::string where = parsed.command ? parsed.command->name + ": " : "";
        if (!spec) {
            error = where + "unknown option " + name;
            return false;
        }
        std::string value;
        if (!spec->value) {
            if (equals != std::string::npos) {
                error = where + name + " takes no value";
                return false;
            }
        } else if (equals != std::string::npos) {
            value = word.substr(equals + 1);
        } else if (i + 1 < argc) {
            // The next word is taken as the value whatever it looks like, and the increment keeps
            // the loop from reading it again.
            value = argv[++i];
        } else {
            error = where + name + ": missing " + spec->value;
            return false;
        }
        // An empty path would silently stand for the default.
        if (spec->value && std::string(spec->value) == "PATH" && value.empty()) {
            error = where + name + " needs a path, not an empty one";
            return false;
        }
        if (name == "--help")
            parsed.help = true;
        else if (name == "--version")
            parsed.version = true;
        else if (name == "--admin-mode")
            parsed.options.adminMode = true;
        else if (name == "--settings")
            parsed.options.settingsPath = value;
        else if (name == "--admin")
            parsed.options.adminPath = value;
        else if (name == "--library")
            parsed.options.libraryPath = value;
        else
            parsed.args.options[name] = value;
    }
    return true;
}

int RunCommandLine(int argc, const char* const* argv, const Options& defaults) {
    CommandLine line;
    line.options = defaults;
    std::string error;
    if (!ParseCommandLine(argc, argv, line, error))
        return UsageError(error, line.command ? line.command->name : "");
    if (line.version) {
        PrintVersion(std::cout);
        return kExitOk;
    }
    if (line.help) {
        if (line.command)
            PrintCommandHelp(std::cout, *line.command);
        else
            PrintHelp(std::cout);
        return kExitOk;
    }
    // With no command named there are no operands either, because the first operand would have
    // been taken as the name.
    const Command* command = line.command ? line.command : FindCommand("dialog");
    if (const std::string misuse = CheckOperands(command->name, command->operands, line.args.operands);
        !misuse.empty())
        return UsageError(misuse, command->name);
    return command->run(line.options, line.args);
}

int UsageError(const std::string& message, const std::string& command) {
    Report(message, kExitUsage);
    std::cerr << "try 'zelhost " << (command.empty() ? "" : command + " ") << "--help'\n";
    return kExitUsage;
}

// Gives the same exit status as UsageError but no pointer to --help, for failures that the
// command's help would not explain.
int Failure(const std::string& message) {
    return Report(message, kExitUsage);
}

int StoreFailure(const std::string& message) {
    return Report(message, kExitStoreError);
}

} // namespace zelhost
