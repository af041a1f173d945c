/*
 * Turns argv into a CommandLine, checks it against the table of commands and runs the command it
 * names, or the dialog when it names none. The words are parsed first; then a request for the
 * version or help is answered, and only after that are the operands counted and a subcommand
 * picked out, so help works on an otherwise incomplete line. The checks hand back a message, empty
 * when all is well, which RunCommandLine turns into a usage error. The commands and option specs
 * are pointers into static tables, so the parsed line owns only its strings.
 */
#include "CommandLine.h"

#include "Help.h"

#include <algorithm>
#include <iostream>

namespace zelhost {

namespace {

// Hands the exit code back so that callers can print and return in one statement.
int Report(const std::string& message, int exitCode) {
    std::cerr << "zelhost: " << message << "\n";
    return exitCode;
}

// "--name" and "-h" are options, and so is "--name=value"; "-" alone, "-7" and the like are operands, so
// that a negative number needs no "--" before it.
bool IsOption(const std::string& word) {
    // The length test keeps "--" itself out: a second "--", after options have ended, is an
    // ordinary operand.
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
    for (std::size_t i = 0; i < names.size(); ++i)
        out += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return out;
}

// Names the subcommand that the first operand names, and leaves its own operands; the misuse when the
// subcommand is unknown or its operands or options do not fit it.
std::string TakeSubcommand(const Command& command, Arguments& args) {
    // operands[0] exists because RunCommandLine has already checked the command's own operands,
    // whose first, SUBCOMMAND, is required.
    const Subcommand* subcommand = FindSubcommand(command, args.operands[0]);
    if (!subcommand) return command.name + ": unknown subcommand \"" + args.operands[0] + "\"";
    const std::string what = command.name + " " + subcommand->name;
    // Has to come before the checks below, which count from the subcommand's first operand.
    args.operands.erase(args.operands.begin());
    if (std::string misuse = CheckOperands(what, subcommand->operands, args.operands); !misuse.empty())
        return misuse;
    // The parser accepted these for the command as a whole; "settings get --force" fails only
    // here, with "settings get takes no --force".
    for (const auto& option : args.options)
        if (!subcommand->Takes(option.first)) return what + " takes no " + option.first;
    const std::vector<Operand>& expected = subcommand->operands;
    // Words past the last expected operand belong to it, as an Arity::Any operand takes several;
    // the empty() test keeps size() - 1 from wrapping around.
    for (std::size_t i = 0; i < args.operands.size() && !expected.empty(); ++i) {
        const Operand& operand = expected[std::min(i, expected.size() - 1)];
        if (args.operands[i].empty() && !operand.emptyRefusal.empty())
            return what + ": " + operand.emptyRefusal;
    }
    args.subcommand = subcommand;
    return {};
}

} // namespace

const Command* FindCommand(const std::string& name) {
    for (const Command& c : Commands())
        if (name == c.name) return &c;
    return nullptr;
}

const Subcommand* FindSubcommand(const Command& command, const std::string& name) {
    for (const Subcommand& s : command.subcommands)
        if (name == s.name) return &s;
    return nullptr;
}

bool Subcommand::Takes(const std::string& option) const {
    return std::find(options.begin(), options.end(), option) != options.end();
}

std::string Shown(const std::vector<Operand>& operands) {
    std::string out;
    for (const Operand& operand : operands)
        out += (out.empty() ? "" : " ") + operand.shown;
    return out;
}

std::string CheckOperands(const std::string& what, const std::vector<Operand>& expected,
                          const std::vector<std::string>& operands) {
    // Only counts matter here: words fill the required operands first, so the table has to list
    // those before the optional ones.
    std::vector<std::string> required;
    std::size_t optional = 0;
    bool repeats = false;
    for (const Operand& operand : expected) {
        if (operand.arity == Arity::Any)
            repeats = true;
        else if (operand.arity == Arity::Optional)
            ++optional;
        else
            required.push_back(operand.shown);
    }
    // With REPO, KEY and VALUE required and one word given, the names from index 1 on are left:
    // "missing KEY and VALUE".
    if (operands.size() < required.size())
        return what + ": missing " +
               Enumeration(std::vector<std::string>(required.begin() + operands.size(), required.end()));
    // The index is that of the first surplus word: for info, which takes no operands, "info more"
    // names operands[0].
    if (!repeats && operands.size() > required.size() + optional)
        return what + ": unexpected argument \"" + operands[required.size() + optional] + "\"";
    return {};
}

namespace {

// A command's own option given before the command's name: of any command, until the command is known.
const OptionSpec* AnyCommandsOption(const std::string& name) {
    // The first command in table order that has the option decides whether the next word is its
    // value.
    for (const Command& command : Commands())
        if (const OptionSpec* option = FindOption(command.options, name)) return option;
    return nullptr;
}

// The options given before the command's name that the command (the dialog without one) does not take.
std::string OptionNotTaken(const CommandLine& parsed) {
    // The dialog's entry has to exist in the table, since the lookup is dereferenced unchecked.
    // "zelhost --port 80 info" ends here with "info: unknown option --port".
    const Command& command = parsed.command ? *parsed.command : *FindCommand("dialog");
    for (const auto& option : parsed.args.options)
        if (!FindOption(command.options, option.first))
            return command.name + ": unknown option " + option.first;
    return {};
}

void AddOption(Arguments& args, const OptionSpec& spec, const std::string& value) {
    // A multimap would keep both values; erasing the earlier one makes the last use count, while
    // --page, which repeats, gathers them.
    if (!spec.repeats) args.options.erase(spec.name);
    args.options.emplace(spec.name, value);
}

} // namespace

std::vector<std::string> Arguments::Values(const std::string& option) const {
    std::vector<std::string> values;
    // Equal keys keep their order of insertion, so the values come out as they were typed.
    const auto [first, last] = options.equal_range(option);
    for (auto each = first; each != last; ++each)
        values.push_back(each->second);
    return values;
}

bool ParseCommandLine(int argc, const char* const* argv, CommandLine& parsed, std::string& error) {
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (!optionsEnded && word == "--") {
            optionsEnded = true;
            continue;
        }
        // The first operand names the command even after "--", so "zelhost -- info" still runs
        // info.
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
            // From here on the words go to the script untouched, a "--" among them too.
            if (parsed.command->optionsEndAtOperand) optionsEnded = true;
            continue;
        }
        // Splits at the first "=", so "--settings=a=b" gives the value "a=b"; without one, substr
        // takes the whole word.
        const std::size_t equals = word.find('=');
        const std::string name = word == "-h" ? "--help" : word.substr(0, equals);
        const OptionSpec* common = FindOption(CommonOptions(), name);
        const OptionSpec* own =
            parsed.command ? FindOption(parsed.command->options, name) : AnyCommandsOption(name);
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
            // The next word is taken whatever it looks like, even "--help", and the increment
            // keeps it from being parsed again.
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
        // A request for help does not end the parsing, so an unknown option after it is still
        // misuse.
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
            AddOption(parsed.args, *spec, value);
    }
    // Waits for the end of the loop because the command may follow its options; skipped for help
    // and the version, which use none of them.
    error = parsed.help || parsed.version ? std::string() : OptionNotTaken(parsed);
    return error.empty();
}

int RunCommandLine(int argc, const char* const* argv, const Options& defaults) {
    CommandLine line;
    line.options = defaults;
    std::string error;
    if (!ParseCommandLine(argc, argv, line, error))
        return UsageError(error, line.command ? line.command->name : "");
    // Tested before help, so the version wins when both are asked for.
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
    const Command* command = line.command ? line.command : FindCommand("dialog");
    // Has to precede TakeSubcommand, which reads the first operand without checking that there is
    // one.
    if (const std::string misuse = CheckOperands(command->name, command->operands, line.args.operands);
        !misuse.empty())
        return UsageError(misuse, command->name);
    if (!command->subcommands.empty())
        if (const std::string misuse = TakeSubcommand(*command, line.args); !misuse.empty())
            return UsageError(misuse, command->name);
    return command->run(line.options, line.args);
}

int UsageError(const std::string& message, const std::string& command) {
    Report(message, kExitUsage);
    std::cerr << "try 'zelhost " << (command.empty() ? "" : command + " ") << "--help'\n";
    return kExitUsage;
}

int Failure(const std::string& message) {
    return Report(message, kExitUsage);
}

int StoreFailure(const std::string& message) {
    return Report(message, kExitStoreError);
}

int RefusedChange(const std::string& message) {
    return Report(message, kExitRefused);
}

} // namespace zelhost
