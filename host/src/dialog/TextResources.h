#pragma once
// The shipped text files: message catalogs ("<dir>/catalogs/<name>.catalog") and widget resources
// ("<dir>/resources/<name>.resource"), each a UTF-8 file of "Key = Text" lines, and the styles of styled
// controls ("<dir>/styles/<name>", styled/StyleSheet.h). Files are read once and kept until the resource
// directory changes; a line that cannot be read is reported as a diagnostic with its file and line number,
// and skipped.
#include "ZELUnicodeString.h"
#include "styled/StyleSheet.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace standin::dialog {

// Calls each(number, line) for every line of text that is neither blank nor a comment (a "#" first), with the
// blanks around it dropped, after taking off "\r" line ends and a UTF-8 byte-order mark; for a line that is
// not UTF-8, report(number, problem) instead.
using LineHandler = std::function<void(int number, const std::string& text)>;
void ForEachTextLine(const std::string& text, const LineHandler& report, const LineHandler& each);

// Reports the line of a file as skipped, and why.
void ReportSkippedLine(const std::string& file, int line, const std::string& problem);

// The entries of one file.
class TextTable {
public:
    // Reads a file's text, reporting its malformed lines.
    static TextTable Parse(const std::string& text, const std::string& fileName);
    const ZELUnicodeString* Find(const std::string& key) const;

private:
    std::map<std::string, ZELUnicodeString> entries_;
};

class TextResources {
public:
    // The catalog or resource file of that name, or null when there is none.
    const TextTable* Catalog(const std::string& name);
    const TextTable* Resource(const std::string& name);
    // The style file of that name (its whole file name), or null when there is none.
    const styled::StyleSheet* Style(const std::string& name);

    void SetDirectoryOverride(const std::string& directory);
    // Where the shipped files are, when not where the build put them (an installed program's); kept by
    // Reset.
    void SetShippedDirectory(const std::string& directory);
    std::string Directory() const;
    // Forgets the override and the files read.
    void Reset();

private:
    // The path of a file of the folder; empty for a name that is not one plain file name.
    std::string PathOf(const std::string& folder, const std::string& fileName) const;
    const TextTable* Load(const std::string& folder, const std::string& name, const std::string& extension);

    std::string override_;
    std::string shipped_;                                   // empty: where the build put them
    std::map<std::string, std::optional<TextTable>> files_; // by path; nullopt: no such file
    std::map<std::string, std::optional<styled::StyleSheet>> styles_;
};

// The process's one set of text resources.
TextResources& TheTextResources();

} // namespace standin::dialog
