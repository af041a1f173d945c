#pragma once
// The text of `zelhost settings dump`, written as the repositories are walked: one JSON object of
// repositories, each an object of its keys, indented by two as the JSON library lays out a document, a
// locked key as {"value": VALUE, "locked": true}. Writing as it goes keeps a dump of any size linear.
#include <string>

namespace zelhost {

class DumpText {
public:
    // Starts the next repository; one left without keys is left out unless kept.
    void Repository(const std::string& name, bool keepEmpty);
    // A key of the repository: its value as JSON text (null: none, for a locked key), and whether locked.
    void Key(const std::string& key, const std::string* value, bool locked);
    // The whole document.
    std::string Finish();

private:
    void Open();
    void Close();

    std::string text_;
    std::string repository_;
    bool open_ = false;
    int repositories_ = 0;
    int keys_ = 0;
};

// A text as a JSON string.
std::string JsonString(const std::string& text);

} // namespace zelhost
