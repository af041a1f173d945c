/*
 * Parses a line-based text into named variants, each a list of child controls with their grid
 * places, texts and event handlers. Parse takes the lines in order: a variant line opens a list,
 * and the child lines after it add to that list. SplitWords cuts a line into words, and
 * TakeAttribute stores them one at a time in the child being built. A problem is reported with its
 * line number and drops that line alone, so parsing goes on and the sheet holds the children that
 * were read whole.
 */
#include "styled/StyleSheet.h"

#include "ZELUnicodeString.h"
#include "dialog/TextResources.h"

#include <charconv>

namespace standin::styled {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Compares ASCII ranges directly, so the answer does not depend on the locale; a letter outside
// ASCII is no name character.
bool IsNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '-';
}

bool IsName(const std::string& word) {
    // Without this, an empty word would pass, as the loop below would find nothing wrong with it.
    if (word.empty()) return false;
    for (char c : word)
        if (!IsNameChar(c)) return false;
    return true;
}

// One word of a line: a bare word, or "key=value" where the value is bare, "@property" or a quoted text.
struct Word {
    std::string key;
    // Tells "title=" (true, with an empty value) from a bare "title" (false).
    bool hasValue = false;
    std::string value;
    // Kept because the quotes are stripped from value: title="@A" is the literal text @A, while
    // title=@A names a property.
    bool quoted = false;
};

// Splits a line into words; false, with the problem, for an unterminated quote or an unknown escape.
bool SplitWords(const std::string& line, std::vector<Word>& words, std::string& problem) {
    size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        Word word;
        // The key ends at the first "=" or blank. A quote has no special meaning here, just
        // directly after the "=".
        while (i < line.size() && !IsBlank(line[i]) && line[i] != '=')
            word.key += line[i++];
        if (i < line.size() && line[i] == '=') {
            word.hasValue = true;
            ++i;
            if (i < line.size() && line[i] == '"') {
                word.quoted = true;
                ++i;
                bool closed = false;
                while (i < line.size() && !closed) {
                    const char c = line[i++];
                    if (c == '"') {
                        closed = true;
                    } else if (c == '\\') {
                        // The backslash is already consumed, so i is at the escaped character or
                        // at the end of the line. The text a\"b gives a"b, while \n is refused
                        // rather than taken as a line break.
                        if (i == line.size() || (line[i] != '"' && line[i] != '\\')) {
                            problem = "unknown escape in a quoted text (known: \\\" and \\\\)";
                            return false;
                        }
                        word.value += line[i++];
                    } else {
                        word.value += c;
                    }
                }
                // The loop also ends when the line does, so a quoted text cannot run on into the
                // next line.
                if (!closed) {
                    problem = "the quoted text of \"" + word.key + "\" does not end";
                    return false;
                }
                // Keeps title="A"width=3 from being read as two attributes.
                if (i < line.size() && !IsBlank(line[i])) {
                    problem = "a blank must follow the quoted text of \"" + word.key + "\"";
                    return false;
                }
            } else {
                // A bare value runs to the next blank and may itself hold "=": a=b=c gives the key
                // a and the value b=c.
                while (i < line.size() && !IsBlank(line[i]))
                    word.value += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
    return true;
}

bool ReadCount(const std::string& text, int& value) {
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // from_chars stops at the first character that does not fit, so the end must be checked:
    // "12px" parses as 12 but is refused. An empty text, "-1" and a number beyond int are refused
    // too, and value then keeps what it had.
    if (error != std::errc() || end != text.data() + text.size() || parsed < 0) return false;
    value = parsed;
    return true;
}

const char* KindName(StyleChild::Kind kind) {
    switch (kind) {
    case StyleChild::Kind::Label:
        return "label";
    case StyleChild::Kind::LineEditor:
        return "editor";
    case StyleChild::Kind::PushButton:
        return "button";
    }
    // Reached only for a value outside the enumerators; the switch has no default, so a compiler
    // can warn when a new kind is not handled.
    return "";
}

// The attributes each kind of child takes, besides the grid and the short help that all take.
const char* OwnAttributes(StyleChild::Kind kind) {
    // These texts serve the error message alone. What a kind really accepts is decided by the
    // tests at the end of TakeAttribute, so a new attribute has to be added in both places.
    switch (kind) {
    case StyleChild::Kind::Label:
        return "title";
    case StyleChild::Kind::LineEditor:
        return "chars, finished";
    case StyleChild::Kind::PushButton:
        return "title, pressed";
    }
    return "";
}

// Takes one attribute into child; false, with the problem, for an attribute the kind does not have or a
// value it cannot take.
bool TakeAttribute(const Word& word, StyleChild& child, std::string& problem) {
    // A repeated attribute is not an error: the later value replaces the earlier one, so row=1
    // row=2 gives row 2.
    const std::string& key = word.key;
    if (!word.hasValue) {
        problem = "\"" + key + "\" needs a value (" + key + "=...)";
        return false;
    }
    auto count = [&](int& field) {
        // A quoted number is refused, so row="2" fails where row=2 is taken.
        if (!word.quoted && ReadCount(word.value, field)) return true;
        problem = "\"" + key + "\" takes a whole number from 0, not \"" + word.value + "\"";
        return false;
    };
    auto text = [&](std::optional<StyleText>& field) {
        const bool property = !word.quoted && word.value.starts_with("@");
        if (!word.quoted && !property) {
            problem = "\"" + key + "\" takes a quoted text or @PROPERTY, not " + word.value;
            return false;
        }
        // The "@" is cut off and remembered in the flag: @Caption becomes the text Caption with
        // property true. The field is set before the name is checked, which does no harm because
        // Parse drops the whole child on failure.
        field = StyleText{property ? word.value.substr(1) : word.value, property};
        if (property && !IsName(field->text)) {
            problem = "\"" + word.value + "\" is not a property name";
            return false;
        }
        return true;
    };
    auto handler = [&]() {
        if (word.quoted || !IsName(word.value)) {
            problem = "\"" + key + "\" takes the name of an event handler, not \"" + word.value + "\"";
            return false;
        }
        // "finished" and "pressed" share this one field; the kind of the child tells which event
        // it is for.
        child.handler = word.value;
        return true;
    };
    using Kind = StyleChild::Kind;
    if (key == "row") return count(child.grid.row);
    if (key == "column") return count(child.grid.column);
    if (key == "width") return count(child.grid.width);
    if (key == "height") return count(child.grid.height);
    if (key == "justify") {
        // Read through a local int, as the grid field is an unsigned long; ReadCount has ruled out
        // negative numbers, so the cast keeps the value.
        int justification = 0;
        if (!count(justification)) return false;
        child.grid.justification = static_cast<unsigned long>(justification);
        return true;
    }
    if (key == "help") return text(child.help);
    // An attribute that exists but not for this kind, such as title on an editor, falls through to
    // the message at the end, which lists what the kind does take.
    if (key == "title" && child.kind != Kind::LineEditor) return text(child.title);
    if (key == "chars" && child.kind == Kind::LineEditor) return count(child.characters);
    if (key == "finished" && child.kind == Kind::LineEditor) return handler();
    if (key == "pressed" && child.kind == Kind::PushButton) return handler();
    problem = std::string(child.kind == Kind::LineEditor ? "an " : "a ") + KindName(child.kind) +
              " has no attribute \"" + key + "\" (it has: row, column, width, height, justify, help, " +
              OwnAttributes(child.kind) + ")";
    return false;
}

} // namespace

StyleSheet StyleSheet::Parse(const std::string& text, const std::string& path) {
    StyleSheet sheet;
    sheet.path_ = path;
    // Line numbers by name, kept to detect duplicates and to point the message at the first use.
    std::map<std::string, int> variantLines;
    std::map<std::string, int> childLines; // of the current variant
    // The list that child lines go to, inside sheet.variants_; null while no variant is open.
    std::vector<StyleChild>* current = nullptr;
    auto report = [&](int line, const std::string& problem) {
        dialog::ReportSkippedLine(path, line, problem);
    };

    dialog::ForEachTextLine(text, report, [&](int number, const std::string& line) {
        std::vector<Word> words;
        std::string problem;
        if (!SplitWords(line, words, problem)) {
            report(number, problem);
            return;
        }
        const Word& first = words.front();
        if (first.key == "variant" && !first.hasValue) {
            if (words.size() != 2 || words[1].hasValue || !IsName(words[1].key)) {
                report(number, "expected \"variant NAME\"");
                return;
            }
            const std::string& name = words[1].key;
            if (auto seen = variantLines.find(name); seen != variantLines.end()) {
                report(number,
                       "variant \"" + name + "\" already begins at line " + std::to_string(seen->second));
                // With no open variant, the children below the repeated heading are reported in
                // turn instead of being mixed into another variant.
                current = nullptr;
                return;
            }
            variantLines[name] = number;
            // Child names need to be unique within a variant only, so two variants may each have a
            // child "ok".
            childLines.clear();
            current = &sheet.variants_[name];
            return;
        }

        StyleChild child;
        child.line = number;
        // The test of hasValue keeps label=x from passing for a child line.
        if (first.key == "label" && !first.hasValue)
            child.kind = StyleChild::Kind::Label;
        else if (first.key == "editor" && !first.hasValue)
            child.kind = StyleChild::Kind::LineEditor;
        else if (first.key == "button" && !first.hasValue)
            child.kind = StyleChild::Kind::PushButton;
        else {
            report(number, "expected \"variant NAME\" or a child: label, editor or button, then its name");
            return;
        }
        // Tested after the kind, so that an unknown first word is reported as such even before the
        // first variant.
        if (!current) {
            report(number, "a child outside a variant (a \"variant NAME\" line comes first)");
            return;
        }
        if (words.size() < 2 || words[1].hasValue || !IsName(words[1].key)) {
            report(number, std::string("the ") + KindName(child.kind) +
                               " needs a name of letters, digits, \"_\", \".\" and \"-\"");
            return;
        }
        child.name = words[1].key;
        if (auto seen = childLines.find(child.name); seen != childLines.end()) {
            report(number,
                   "\"" + child.name + "\" is already a child at line " + std::to_string(seen->second));
            return;
        }
        // Stops at the first bad attribute, so a line gives one report. The line button ok row=2
        // title="OK" pressed=OnOk ends as a push button named ok in row 2 with the handler OnOk.
        bool taken = true;
        for (size_t i = 2; i < words.size() && taken; ++i)
            taken = TakeAttribute(words[i], child, problem);
        if (!taken) {
            report(number, problem);
            return;
        }
        // The name is recorded once the child is complete: a line dropped for a bad attribute
        // leaves its name free for a later line.
        childLines[child.name] = number;
        current->push_back(std::move(child));
    });
    return sheet;
}

// Null means that the sheet has no such variant; one without children gives an empty list. The
// pointer leads into the sheet, so it must not outlive it.
const std::vector<StyleChild>* StyleSheet::Variant(const std::string& name) const {
    auto it = variants_.find(name);
    return it == variants_.end() ? nullptr : &it->second;
}

} // namespace standin::styled
