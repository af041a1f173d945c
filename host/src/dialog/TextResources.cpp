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

} // namespace

TextTable TextTable::Parse(const std::string& text, const std::string& fileName) {
    TextTable table;
    std::map<std::string, int> firstLine;
    auto report = [&](int line, const std::string& problem) {
        standin::base::Report(fileName, line, problem + "; line skipped");
    };
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        if (!ZELUnicodeString::IsValidUTF8(trimmed)) {
            report(number, "not valid UTF-8");
            continue;
        }
        const size_t equals = trimmed.find('=');
        if (equals == std::string::npos) {
            report(number, "expected \"Key = Text\"");
            continue;
        }
        const std::string key = Trim(trimmed.substr(0, equals));
        if (key.empty()) {
            report(number, "the key before \"=\" is empty");
            continue;
        }
        bool keyValid = true;
        for (char c : key)
            keyValid = keyValid && IsKeyChar(c);
        if (!keyValid) {
            report(number, "key \"" + key + "\" may hold only letters, digits, \"_\", \".\" and \"-\"");
            continue;
        }
        std::string value, problem;
        if (!Unescape(Trim(trimmed.substr(equals + 1)), value, problem)) {
            report(number, problem);
            continue;
        }
        if (auto seen = firstLine.find(key); seen != firstLine.end()) {
            report(number, "key \"" + key + "\" already defined at line " + std::to_string(seen->second));
            continue;
        }
        firstLine[key] = number;
        table.entries_[key] = ZELUnicodeString(value);
    }
    return table;
}

const ZELUnicodeString* TextTable::Find(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

TextResources& TextResources::Get() {
    static TextResources* resources = new TextResources;
    return *resources;
}

const TextTable* TextResources::Catalog(const std::string& name) {
    return Load("catalogs", name, ".catalog");
}

const TextTable* TextResources::Resource(const std::string& name) {
    return Load("resources", name, ".resource");
}

const TextTable* TextResources::Load(const std::string& folder, const std::string& name,
                                     const std::string& extension) {
    if (!IsPlainName(name)) return nullptr;
    const std::string path = Directory() + "/" + folder + "/" + name + extension;
    auto it = files_.find(path);
    if (it == files_.end()) {
        std::optional<TextTable> table;
        std::ifstream file(path, std::ios::binary);
        if (file) {
            std::ostringstream text;
            text << file.rdbuf();
            table = TextTable::Parse(text.str(), path);
        }
        it = files_.emplace(path, std::move(table)).first;
    }
    return it->second ? &*it->second : nullptr;
}

void TextResources::SetDirectoryOverride(const std::string& directory) {
    override_ = directory;
    files_.clear();
}

void TextResources::SetShippedDirectory(const std::string& directory) {
    shipped_ = directory;
    files_.clear();
}

std::string TextResources::Directory() const {
    if (!override_.empty()) return override_;
    if (const char* fromEnvironment = ZELGetEnv("ZEL_RESOURCE_DIR"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    return shipped_.empty() ? ZEL_DEFAULT_RESOURCE_DIR : shipped_;
}

void TextResources::Reset() {
    override_.clear();
    files_.clear();
}

} // namespace standin::dialog
