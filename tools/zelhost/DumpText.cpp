#include "DumpText.h"

#include <nlohmann/json.hpp>

namespace zelhost {

std::string JsonString(const std::string& text) {
    return nlohmann::json(text).dump();
}

void DumpText::Repository(const std::string& name, bool keepEmpty) {
    Close();
    repository_ = name;
    keys_ = 0;
    if (keepEmpty) Open();
}

void DumpText::Open() {
    text_ += repositories_++ ? ",\n  " : "{\n  ";
    text_ += JsonString(repository_);
    text_ += ": ";
    open_ = true;
}

void DumpText::Key(const std::string& key, const std::string* value, bool locked) {
    if (!open_) Open();
    text_ += keys_++ ? ",\n    " : "{\n    ";
    text_ += JsonString(key);
    text_ += ": ";
    if (!locked) {
        text_ += *value;
        return;
    }
    text_ += "{\n";
    if (value) text_ += "      \"value\": " + *value + ",\n";
    text_ += "      \"locked\": true\n    }";
}

void DumpText::Close() {
    if (!open_) return;
    text_ += keys_ ? "\n  }" : "{}";
    open_ = false;
}

std::string DumpText::Finish() {
    Close();
    return repositories_ ? text_ + "\n}" : "{}";
}

} // namespace zelhost
