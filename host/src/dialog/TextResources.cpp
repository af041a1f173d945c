#include "dialog/TextResources.h"

#include "ZELGetEnv.h"
#include "base/Diagnostics.h"

#include <fstream>
#include <sstream>

#ifndef ZEL_DEFAULT_RESOURCE_DIR
#error "ZEL_DEFAULT_RESOURCE_DIR must name the shipped resources folder"
#endif

namespace standin::dialog {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string Trim(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

bool IsKeyChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '-';
}

// Replaces the escapes \n, \t and \\; false for any other backslash.
bool Unescape(const std::string& raw, std::string& text, std::string& problem) {
    text.clear();
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            text += raw[i];
            continue;
        }
        if (i + 1 == raw.size()) {
            problem = "a backslash ends the line (write \\\\ for a backslash)";
            return false;
        }
        // Taking the escaped character here keeps it from starting another escape: two backslashes
        // and an "n" give a backslash and "n", not a line feed.
        const char escaped = raw[++i];
        if (escaped == 'n')
            text += '\n';
        else if (escaped == 't')
            text += '\t';
        else if (escaped == '\\')
            text += '\\';
        else {
            problem = std::string("unknown escape \\") + escaped + " (known: \\n, \\t, \\\\)";
            return false;
        }
    }
    return true;
}

// A catalog or file name stays one file name inside its folder.
bool IsPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    // An empty file copies nothing and sets the stream's fail bit, but still yields an empty
    // string, so it counts as read.
    text << file.rdbuf();
    return text.str();
}

} // namespace

void ForEachTextLine(const std::string& text, const LineHandler& report, const LineHandler& each) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The mark has to go before trimming and the "#" test, or a comment on the first line
        // would be taken for an entry.
        if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        // Tested after comments are dropped, so bad bytes inside a comment are not reported.
        if (ZELUnicodeString::IsValidUTF8(trimmed))
            each(number, trimmed);
        else
            report(number, "not valid UTF-8");
    }
}

void ReportSkippedLine(const std::string& file, int line, const std::string& problem) {
    base::Report(file, line, problem + "; line skipped");
}

TextTable TextTable::Parse(const std::string& text, const std::string& fileName) {
    TextTable table;
    // Where each accepted key was defined, for the message about a duplicate.
    std::map<std::string, int> firstLine;
    auto report = [&](int line, const std::string& problem) { ReportSkippedLine(fileName, line, problem); };
    ForEachTextLine(text, report, [&](int number, const std::string& trimmed) {
        // Only the first "=" separates, so the text may hold more: "A = b=c" gives key "A" and
        // text "b=c".
        const size_t equals = trimmed.find('=');
        if (equals == std::string::npos) {
            report(number, "expected \"Key = Text\"");
            return;
        }
        const std::string key = Trim(trimmed.substr(0, equals));
        if (key.empty()) {
            report(number, "the key before \"=\" is empty");
            return;
        }
        bool keyValid = true;
        for (char c : key)
            keyValid = keyValid && IsKeyChar(c);
        if (!keyValid) {
            report(number, "key \"" + key + "\" may hold only letters, digits, \"_\", \".\" and \"-\"");
            return;
        }
        std::string value, problem;
        // Trimming comes before unescaping, so a \t or \n written at either end of the text
        // survives. An empty text is accepted.
        if (!Unescape(Trim(trimmed.substr(equals + 1)), value, problem)) {
            report(number, problem);
            return;
        }
        // The first definition wins. A line refused above never claims its key, so a later correct
        // line can still define it.
        if (auto seen = firstLine.find(key); seen != firstLine.end()) {
            report(number, "key \"" + key + "\" already defined at line " + std::to_string(seen->second));
            return;
        }
        firstLine[key] = number;
        table.entries_[key] = ZELUnicodeString(value);
    });
    return table;
}

// Null means that the key is absent; a key defined with no text yields a pointer to an empty
// string.
const ZELUnicodeString* TextTable::Find(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

TextResources& TheTextResources() {
    static TextResources* resources = new TextResources;
    return *resources;
}

const TextTable* TextResources::Catalog(const std::string& name) {
    return Load("catalogs", name, ".catalog");
}

const TextTable* TextResources::Resource(const std::string& name) {
    return Load("resources", name, ".resource");
}

const styled::StyleSheet* TextResources::Style(const std::string& name) {
    const std::string path = PathOf("styles", name);
    if (path.empty()) return nullptr;
    auto it = styles_.find(path);
    if (it == styles_.end()) {
        // Stays unset when the file cannot be read, and is stored like that, so later calls answer
        // null without trying the disk again.
        std::optional<styled::StyleSheet> sheet;
        if (const std::optional<std::string> text = ReadText(path))
            sheet = styled::StyleSheet::Parse(*text, path);
        it = styles_.emplace(path, std::move(sheet)).first;
    }
    return it->second ? &*it->second : nullptr;
}

std::string TextResources::PathOf(const std::string& folder, const std::string& fileName) const {
    // The name is checked with its extension already added by Load; an empty result makes the
    // callers answer null before touching the cache.
    return IsPlainName(fileName) ? Directory() + "/" + folder + "/" + fileName : std::string();
}

const TextTable* TextResources::Load(const std::string& folder, const std::string& name,
                                     const std::string& extension) {
    const std::string path = PathOf(folder, name + extension);
    if (path.empty()) return nullptr;
    auto it = files_.find(path);
    if (it == files_.end()) {
        std::optional<TextTable> table;
        if (const std::optional<std::string> text = ReadText(path)) table = TextTable::Parse(*text, path);
        // A map does not move its elements when it grows, so pointers given out for other files
        // survive this insertion.
        it = files_.emplace(path, std::move(table)).first;
    }
    return it->second ? &*it->second : nullptr;
}

void TextResources::SetDirectoryOverride(const std::string& directory) {
    override_ = directory;
    // Destroys the tables, so pointers obtained earlier must not be used after this.
    files_.clear();
    styles_.clear();
}

void TextResources::SetShippedDirectory(const std::string& directory) {
    shipped_ = directory;
    files_.clear();
}

// The override comes first, then a non-empty environment variable, then the shipped directory,
// then the built-in default. It is worked out on every lookup, so a changed variable takes effect
// at once: paths differ, and entries cached under the old directory are not mistaken for the new
// one's.
std::string TextResources::Directory() const {
    if (!override_.empty()) return override_;
    if (const char* fromEnvironment = ZELGetEnv("ZEL_RESOURCE_DIR"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    return shipped_.empty() ? ZEL_DEFAULT_RESOURCE_DIR : shipped_;
}

// Later lookups read from disk again, so files that were missing before get another chance.
void TextResources::Reset() {
    override_.clear();
    files_.clear();
    styles_.clear();
}

} // namespace standin::dialog
