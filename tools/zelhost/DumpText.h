#pragma once
// The text of `zelhost settings dump`, written as the repositories are walked: one JSON object of
// repositories, each an object of its keys, indented by two as the JSON library lays out a document, a
// locked key as {"value": VALUE, "locked": true}. Writing as it goes keeps a dump of any size linear.
#include "zelrecords/Settings.h"

#include <string>

namespace zelhost {

class DumpText {
public:
    // Starts the next repository; one left without keys is left out unless kept.
    void Repository(const std::string& name, bool keepEmpty);
    // A key of the repository: its value (a locked key may have none) and whether it is locked. Texts are
    // UTF-8.
    void Key(const std::string& key, const zelrecords::SettingValue& value, bool locked);
    // The whole document, once.
    std::string Finish();

private:
    void Open();
    void Close();
    void AppendValue(const zelrecords::SettingValue& value);

    std::string text_;
    std::string repository_;
    bool open_ = false;
    int repositories_ = 0;
    int keys_ = 0;
};

// Appends UTF-8 text as a JSON string, as the JSON library writes it.
void AppendJsonString(std::string& out, const std::string& text);

} // namespace zelhost
