// The texts of --help, --version and the manual page, drawn from the table of commands.
#include "Help.h"

#include "TextWrap.h"

#include <algorithm>
#include <cctype>

#ifndef ZEL_VERSION
#error "ZEL_VERSION must give the project's version"
#endif

namespace zelhost {

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// Shared by the usage line and the manual page's synopsis, so the two cannot differ.
constexpr const char* kSynopsis = "[OPTION...] [COMMAND [ARG...]]";
constexpr const char* kDescription =
    "Runs the settings pages of the ZELHXNNavWintop library as its host does: the options dialog for a "
    "person, in the terminal or in a browser, scripts in the host's script kernel, and the settings store "
    "from the shell.";

// A command without operands gives just its name, so no blank trails in the usage line or the
// manual's headings.
std::string Invocation(const Command& command) {
    return command.operands.empty() ? command.name : command.name + " " + Shown(command.operands);
}

std::string OptionTerm(const OptionSpec& option) {
    // The short form -h is added only for display and is found by comparing the name's text, so
    // renaming --help in the table would drop it from the help.
    std::string term = std::string(option.name) == "--help" ? "-h, --help" : option.name;
    // The value is a placeholder and null for a plain switch: "--settings" with the value "FILE"
    // would read "--settings FILE".
    return option.value ? term + " " + option.value : term;
}

Rows OptionRows(const std::vector<OptionSpec>& options) {
    Rows rows;
    for (const OptionSpec& option : options)
        rows.emplace_back(OptionTerm(option), option.help);
    return rows;
}

// "set [--force] REPO KEY VALUE" and what it does.
Rows SubcommandRows(const Command& command) {
    Rows rows;
    // Builds each term from the parts in the table, options first: name set, option --force and
    // operands REPO KEY VALUE give the example above.
    for (const Subcommand& subcommand : command.subcommands) {
        std::string term = subcommand.name;
        for (const std::string& option : subcommand.options)
            term += " [" + option + "]";
        if (!subcommand.operands.empty()) term += " " + Shown(subcommand.operands);
        rows.emplace_back(term, subcommand.summary);
    }
    return rows;
}

// A command's help below its summary: its own sections, its subcommands and its options.
std::vector<HelpSection> CommandSections(const Command& command) {
    // Works on a copy, so the generated sections are added for this output only and the command's
    // own table is unchanged.
    std::vector<HelpSection> sections = command.sections;
    if (!command.subcommands.empty()) sections.push_back({"Subcommands", "", SubcommandRows(command)});
    if (!command.options.empty()) sections.push_back({"Options", "", OptionRows(command.options)});
    return sections;
}

// The whole program's help below its description.
std::vector<HelpSection> HelpSections() {
    Rows commands;
    for (const Command& command : Commands())
        commands.emplace_back(Invocation(command), command.summary);
    // The commands must stay the first section, because PrintManPage takes it out by position to
    // put each command's details right after it.
    std::vector<HelpSection> sections = {
        {"Commands", "Without a command, zelhost opens the dialog.", commands},
        {"Options", "Options come before or after the command; -- ends them.", OptionRows(CommonOptions())},
    };
    // Begin and end come from two separate calls, so ProgramSections() has to return a reference
    // to one lasting container; returned by value, the iterators would belong to different
    // objects.
    sections.insert(sections.end(), ProgramSections().begin(), ProgramSections().end());
    return sections;
}

// Writes each section after a blank line: heading, wrapped text, then the rows in columns. A
// section without a heading has its text at the left margin.
void PrintSections(std::ostream& out, const std::vector<HelpSection>& sections) {
    for (const HelpSection& section : sections) {
        out << "\n" << (section.heading.empty() ? "" : section.heading + ":\n");
        const std::string indent = section.heading.empty() ? "" : "  ";
        // The indent counts towards the line width, so text under a heading wraps at 78 and text
        // without one at 80.
        for (const std::string& line : WrapWords(section.text, 80 - indent.size()))
            out << indent << line << "\n";
        out << TermColumns(section.rows);
    }
}

// Roff of a text: backslashes, hyphens and lines that would read as requests escaped.
std::string Roff(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    // Roff takes a line that starts with a dot or an apostrophe as a request, so the zero-width \&
    // goes in front: ".x" becomes "\&.x". It is inserted after the loop, which would otherwise
    // escape its backslash.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

// Sections of the page (SH, headings in capitals, as manual pages have them) or paragraphs with a bold
// heading.
void PrintRoffSections(std::ostream& out, const std::vector<HelpSection>& sections, bool ofThePage) {
    for (const HelpSection& section : sections) {
        // A copy, since the capitals are wanted only here and the same sections also serve the
        // plain help. The lambda takes an unsigned char because toupper is undefined for negative
        // char values.
        std::string heading = section.heading;
        if (ofThePage)
            std::transform(heading.begin(), heading.end(), heading.begin(),
                           [](unsigned char c) { return std::toupper(c); });
        if (ofThePage)
            out << ".SH " << Roff(heading) << "\n";
        else
            out << ".PP\n" << (heading.empty() ? "" : ".B " + Roff(heading) + "\n.br\n");
        // Skipped when empty, so that no blank line gets into the roff source.
        if (!section.text.empty()) out << Roff(section.text) << "\n";
        // TP makes the next line the tag, here the term in bold, and the line after it the
        // indented description.
        for (const auto& [term, description] : section.rows)
            out << ".TP\n.B " << Roff(term) << "\n" << Roff(description) << "\n";
    }
}

} // namespace

void PrintHelp(std::ostream& out) {
    out << "Usage: zelhost " << kSynopsis << "\n";
    for (const std::string& line : WrapWords(kDescription, 80))
        out << line << "\n";
    PrintSections(out, HelpSections());
    out << "\n'zelhost COMMAND --help' shows a command's help, 'zelhost help --man' the manual page.\n";
}

// Uses the same Invocation and CommandSections as the manual page, so a command's usage,
// subcommands and options come from one source in both.
void PrintCommandHelp(std::ostream& out, const Command& command) {
    out << "Usage: zelhost [OPTION...] " << Invocation(command) << "\n" << command.summary << "\n";
    PrintSections(out, CommandSections(command));
    out << "\nThe options every command takes: 'zelhost --help'.\n";
}

void PrintVersion(std::ostream& out) {
    out << "zelhost " << ZEL_VERSION << "\n";
}

// Writes the page in the order title, name, synopsis, description, list of commands, one
// subsection per command, then options and the remaining sections. The empty third argument of TH
// leaves the date out.
void PrintManPage(std::ostream& out) {
    out << ".TH ZELHOST 1 \"\" \"zelhost " << ZEL_VERSION << "\" \"User Commands\"\n"
        << ".SH NAME\nzelhost \\- run the settings pages of the ZELHXNNavWintop library as its host does\n"
        << ".SH SYNOPSIS\n.B zelhost\n"
        << Roff(kSynopsis) << "\n"
        << ".SH DESCRIPTION\n"
        << Roff(kDescription) << "\n";
    std::vector<HelpSection> sections = HelpSections();
    // Only the list of commands comes first; the SS subsections that follow belong under its
    // heading and would otherwise fall under the last section printed.
    PrintRoffSections(out, {sections.front()}, true);
    for (const Command& command : Commands()) {
        out << ".SS " << Roff("zelhost " + Invocation(command)) << "\n" << Roff(command.summary) << "\n";
        PrintRoffSections(out, CommandSections(command), false);
    }
    // The commands are already out, so they are dropped before the rest is printed.
    sections.erase(sections.begin());
    PrintRoffSections(out, sections, true);
}

} // namespace zelhost
