/*
 * Builds a JSON document by appending to one string while the caller walks the repositories:
 * Repository starts one, Key adds to it, and Finish closes the document and hands it over. An
 * object's opening brace is written with its first member, so the counters decide between a brace
 * and a comma. Repository only notes the name, and Open writes it once a key arrives or the empty
 * repository is to be kept.
 */
#include "DumpText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <utility>

namespace zelhost {

void AppendJsonString(std::string& out, const std::string& text) {
    // Text without a quote, a backslash or a control character stands as it is between the quotes; the
    // library escapes any other.
    const bool plain = std::none_of(text.begin(), text.end(), [](char c) {
        return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
    });
    if (!plain) {
        // The library's dump throws on text that is not valid UTF-8; the plain path below copies
        // the bytes without checking them.
        out += nlohmann::json(text).dump();
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

void DumpText::Repository(const std::string& name, bool keepEmpty) {
    Close();
    repository_ = name;
    keys_ = 0;
    if (keepEmpty) Open();
}

void DumpText::Open() {
    // The count before the increment picks the separator: 0 opens the document's brace, any later
    // value writes a comma.
    text_ += repositories_++ ? ",\n  " : "{\n  ";
    AppendJsonString(text_, repository_);
    text_ += ": ";
    open_ = true;
}

void DumpText::AppendValue(const zelrecords::SettingValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        // Sixteen characters hold any 32-bit int, whose longest form, -2147483648, takes 11, so
        // the error code of to_chars is not examined.
        char digits[16];
        text_.append(digits, std::to_chars(digits, digits + sizeof digits, *number).ptr);
    } else {
        AppendJsonString(text_, std::get<std::string>(value));
    }
}

void DumpText::Key(const std::string& key, const zelrecords::SettingValue& value, bool locked) {
    if (!open_) Open();
    text_ += keys_++ ? ",\n    " : "{\n    ";
    AppendJsonString(text_, key);
    text_ += ": ";
    if (!locked) {
        AppendValue(value);
        return;
    }
    text_ += "{\n";
    // A key can be locked without having a value; it then gets only the "locked" member, and
    // AppendValue, which expects an int or a string, is not called.
    if (!std::holds_alternative<std::monostate>(value)) {
        text_ += "      \"value\": ";
        AppendValue(value);
        text_ += ",\n";
    }
    text_ += "      \"locked\": true\n    }";
}

void DumpText::Close() {
    if (!open_) return;
    // A kept repository without keys never had its own brace opened, so it gets a complete "{}".
    text_ += keys_ ? "\n  }" : "{}";
    open_ = false;
}

std::string DumpText::Finish() {
    Close();
    text_ += repositories_ ? "\n}" : "{}";
    // Moves the text out without resetting the counters, so the object cannot start a second
    // document.
    return std::move(text_);
}

} // namespace zelhost
