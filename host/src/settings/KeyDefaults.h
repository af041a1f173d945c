#pragma once
// The defaults that the shipped schema of the settings keys gives (schema/settings-keys.json in the resource
// folder, beside the catalogs): what the library takes while a key holds nothing, and so what a user's key
// without a value of its own inherits when there is no administrator value. Read once per resource folder;
// a folder without the file gives no defaults, and a file that cannot be read gives none and is reported.
#include "StoredValue.h"

#include <map>
#include <string>
#include <string_view>

namespace standin::settings {

class KeyDefaults {
public:
    // Unset when the schema gives the key no default.
    SettingValue Of(std::string_view repository, std::string_view key);

private:
    friend KeyDefaults& TheKeyDefaults();
    KeyDefaults() = default;
    void ReadIfMoved();

    std::string path_; // of the file read, empty before the first read
    std::map<std::string, Values, std::less<>> defaults_;
};

// The process's one table of key defaults.
KeyDefaults& TheKeyDefaults();

} // namespace standin::settings
