/*
 * Writes a bash script that completes zelhost's command line, generated from the tables behind
 * Commands() and CommonOptions(), so a change there reaches the completion without an edit here.
 * The script's _zelhost walks the words before the cursor, finds the command and its operands, and
 * hands over to one of the other generated functions for an option, an option's value or an
 * operand. The helpers print the case arms of those functions. The snippets from Completing read
 * $cur, a local of _zelhost that the functions it calls see through bash's dynamic scope.
 */
#include "BashCompletion.h"

#include "Command.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zelhost {

namespace {

// The result goes into compgen -W, which splits it at blanks, so each word must be free of them.
std::string Joined(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& word : words)
        out += (out.empty() ? "" : " ") + word;
    return out;
}

std::string CommandNames() {
    std::vector<std::string> names;
    for (const Command& command : Commands())
        names.push_back(command.name);
    return Joined(names);
}

// The shell's words that complete what the completion names; empty when nothing does.
std::string Completing(Completion completes, const std::vector<std::string>& words) {
    switch (completes) {
    case Completion::Files:
        // With the filenames option readline treats the results as paths, for instance adding a
        // slash to a folder. A bash without compopt only loses that: its error is hidden and the
        // list is still filled.
        return "compopt -o filenames 2>/dev/null; COMPREPLY=($(compgen -f -- \"$cur\"))";
    case Completion::Folders:
        return "compopt -o filenames 2>/dev/null; COMPREPLY=($(compgen -d -- \"$cur\"))";
    case Completion::Commands:
        // The extra words are offered beside the command names, for an operand that takes either.
        return "COMPREPLY=($(compgen -W \"" + CommandNames() + (words.empty() ? "" : " " + Joined(words)) +
               "\" -- \"$cur\"))";
    case Completion::Words:
        return "COMPREPLY=($(compgen -W \"" + Joined(words) + "\" -- \"$cur\"))";
    // The script has no list to offer for these. The empty string tells the callers so, and each
    // decides what to print instead.
    case Completion::None:
    case Completion::Widgets:
    case Completion::Tabs:
    case Completion::ObjectTypes:
        return {};
    }
    return {};
}

// Case arms by operand index: "0) ...;;", the last one "*)" when it takes any number.
void PrintOperandArms(std::ostream& out, const std::vector<Operand>& operands, std::size_t first,
                      const std::string& indent) {
    for (std::size_t i = 0; i < operands.size(); ++i) {
        const std::string action = Completing(operands[i].completes, operands[i].words);
        if (action.empty()) continue;
        // An operand that takes any number has to be the last, because bash runs the first arm
        // that matches and "*" matches every index. With first 0 and two operands, the second
        // repeating, the arms are "0)" and then "*)", which takes 1, 2 and so on.
        const bool rest = operands[i].arity == Arity::Any;
        out << indent << (rest ? std::string("*") : std::to_string(first + i)) << ") " << action << " ;;\n";
    }
}

std::vector<std::string> OptionNames(const std::vector<OptionSpec>& options) {
    std::vector<std::string> names;
    for (const OptionSpec& option : options)
        names.push_back(option.name);
    return names;
}

// A case arm for each option that takes a value, "COMMAND:--name" for a command's own ("*:--name" for the
// common ones), with what completes its value, or only whether it takes one.
void PrintValueOptions(std::ostream& out, bool completing) {
    const auto arm = [&out, completing](const std::string& command, const OptionSpec& option) {
        // An option without a value gets no arm, so _zelhost_takes_value falls through to its
        // return 1.
        if (!option.value) return;
        const std::string action = Completing(option.completes, {});
        out << "    " << command << ":" << option.name << ") "
            << (!completing      ? "return 0"
                : action.empty() ? "COMPREPLY=()"
                                 : action)
            << " ;;\n";
    };
    // The "*" also matches an empty command, so "zelhost --settings" is looked up as ":--settings"
    // and found before any command is typed. These arms come first and bash takes the first match,
    // so they win over a command's own option of the same name.
    for (const OptionSpec& option : CommonOptions())
        arm("*", option);
    for (const Command& command : Commands())
        for (const OptionSpec& option : command.options)
            arm(command.name, option);
}

} // namespace

void PrintBashCompletion(std::ostream& out) {
    out << "# bash completion of zelhost, written from its table of commands.\n\n"
        << "# _zelhost_takes_value COMMAND OPTION: whether OPTION takes a value there.\n"
        << "_zelhost_takes_value() {\n"
        << "    case $1:$2 in\n";
    PrintValueOptions(out, false);
    out << "    esac\n"
        << "    return 1\n"
        << "}\n\n"
        << "# _zelhost_value COMMAND OPTION: completes the value of OPTION.\n"
        << "_zelhost_value() {\n"
        << "    case $1:$2 in\n";
    // The second pass goes over the same options as the first, so each option said to take a value
    // also has an arm here.
    PrintValueOptions(out, true);
    out << "    esac\n"
        << "}\n\n"
        << "# _zelhost_options COMMAND SUBCOMMAND: the options that may come here.\n"
        << "_zelhost_options() {\n"
        << "    local common=\"" << Joined(OptionNames(CommonOptions())) << "\"\n"
        << "    case $1 in\n";
    for (const Command& command : Commands()) {
        out << "    " << command.name << ")\n";
        if (!command.subcommands.empty()) {
            out << "        case $2 in\n";
            for (const Subcommand& subcommand : command.subcommands)
                out << "        " << subcommand.name << ") echo \"$common " << Joined(subcommand.options)
                    << "\" ;;\n";
            // This arm serves when no subcommand has been typed yet or the word is not one of
            // them, and offers the options of the whole command.
            out << "        *) echo \"$common " << Joined(OptionNames(command.options)) << "\" ;;\n"
                << "        esac ;;\n";
        } else {
            out << "        echo \"$common " << Joined(OptionNames(command.options)) << "\" ;;\n";
        }
    }
    out << "    *) echo \"$common\" ;;\n"
        << "    esac\n"
        << "}\n\n"
        << "# _zelhost_operand COMMAND INDEX SUBCOMMAND: completes the operand at INDEX after the command.\n"
        << "_zelhost_operand() {\n"
        << "    case $1 in\n";
    for (const Command& command : Commands()) {
        std::vector<std::string> subcommands;
        for (const Subcommand& subcommand : command.subcommands)
            subcommands.push_back(subcommand.name);
        out << "    " << command.name << ")\n"
            << "        case $2 in\n";
        if (subcommands.empty()) {
            // Without subcommands the first operand after the command has index 0.
            PrintOperandArms(out, command.operands, 0, "        ");
        } else {
            out << "        0) COMPREPLY=($(compgen -W \"" << Joined(subcommands) << "\" -- \"$cur\")) ;;\n"
                << "        *)\n"
                << "            case $3 in\n";
            for (const Subcommand& subcommand : command.subcommands) {
                out << "            " << subcommand.name << ")\n"
                    << "                case $2 in\n";
                // Index 0 is the subcommand itself, so its own operands count from 1. After
                // "zelhost settings set R" two operands stand before the cursor, and the index 2
                // picks the second operand of set.
                PrintOperandArms(out, subcommand.operands, 1, "                ");
                out << "                esac ;;\n";
            }
            out << "            esac ;;\n";
        }
        out << "        esac ;;\n";
    }
    // Bash splits words at "=" by default, so "--settings=x" arrives as three words. The loop
    // steps over the "=", and a cursor standing on it counts as an empty value. If the value is
    // the word at the cursor, _zelhost_value completes it and the function returns; otherwise the
    // loop skips it, so that it is not taken for the command or an operand.
    out << "    esac\n"
        << "}\n\n"
        << "_zelhost() {\n"
        << "    local cur=${COMP_WORDS[COMP_CWORD]} command= ended= word i\n"
        << "    local -a operands=()\n"
        << "    COMPREPLY=()\n"
        << "    [[ $cur == = ]] && cur=\n"
        << "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
        << "        word=${COMP_WORDS[i]}\n"
        << "        if [[ -z $ended && $word == -- ]]; then\n"
        << "            ended=1\n"
        << "        elif [[ -z $ended && ($word == -h || $word == --?*) ]]; then\n"
        << "            # An option's value follows it, as the next word or after \"=\".\n"
        << "            if [[ $word != *=* ]] && _zelhost_takes_value \"$command\" \"$word\"; then\n"
        << "                [[ ${COMP_WORDS[i + 1]} == = ]] && ((i++))\n"
        << "                if ((i + 1 >= COMP_CWORD)); then\n"
        << "                    _zelhost_value \"$command\" \"$word\"\n"
        << "                    return 0\n"
        << "                fi\n"
        << "                ((i++))\n"
        << "            fi\n"
        << "        elif [[ -z $command ]]; then\n"
        << "            command=$word\n"
        << "        else\n"
        << "            operands+=(\"$word\")\n";
    std::vector<std::string> handingOn;
    for (const Command& command : Commands())
        if (command.optionsEndAtOperand) handingOn.push_back(command.name);
    // Without such a command the pattern would be empty, which is a syntax error in a bash case,
    // so the line is left out. Two commands a and b would give "a|b". The line sits in the operand
    // branch, so the first operand sets ended, and later words that start with a dash count as
    // operands.
    if (!handingOn.empty()) {
        std::string pattern;
        for (const std::string& name : handingOn)
            pattern += (pattern.empty() ? "" : "|") + name;
        out << "            # What follows the first operand is the command's to hand on.\n"
            << "            case $command in " << pattern << ") ended=1 ;; esac\n";
    }
    // After the loop the word at the cursor is completed as an option if it starts with a dash and
    // options have not ended, as the command if none was found, and else as an operand. The number
    // of operands already typed is the index of the next one.
    out << "        fi\n"
        << "    done\n"
        << "    if [[ -z $ended && $cur == -* ]]; then\n"
        << "        COMPREPLY=($(compgen -W \"$(_zelhost_options \"$command\" \"${operands[0]}\")\" -- "
           "\"$cur\"))\n"
        << "    elif [[ -z $command ]]; then\n"
        << "        COMPREPLY=($(compgen -W \"" << CommandNames() << "\" -- \"$cur\"))\n"
        << "    else\n"
        << "        _zelhost_operand \"$command\" \"${#operands[@]}\" \"${operands[0]}\"\n"
        << "    fi\n"
        << "    return 0\n"
        << "}\n\n"
        << "complete -F _zelhost zelhost\n";
}

} // namespace zelhost
