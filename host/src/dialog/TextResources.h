#pragma once
// The shipped text files: message catalogs ("<dir>/catalogs/<name>.catalog") and widget resources
// ("<dir>/resources/<name>.resource"), each a UTF-8 file of "Key = Text" lines. Files are read once and
// kept until the resource directory changes; a line that cannot be read is reported as a diagnostic with
// its file and line number, and skipped.
#include "ZELUnicodeString.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace standin::dialog {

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
    static TextResources& Get();

    // The catalog or resource file of that name, or null when there is none.
    const TextTable* Catalog(const std::string& name);
    const TextTable* Resource(const std::string& name);

    void SetDirectoryOverride(const std::string& directory);
    // Where the shipped files are, when not where the build put them (an installed program's); kept by
    // Reset.
    void SetShippedDirectory(const std::string& directory);
    std::string Directory() const;
    // Forgets the override and the files read.
    void Reset();

private:
    const TextTable* Load(const std::string& folder, const std::string& name, const std::string& extension);

    std::string override_;
    std::string shipped_;                                   // empty: where the build put them
    std::map<std::string, std::optional<TextTable>> files_; // by path; nullopt: no such file
};

} // namespace standin::dialog
