#include "KeyDefaults.h"

#include "base/Diagnostics.h"
#include "dialog/TextResources.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace standin::settings {

namespace {

using nlohmann::json;

// Every key's default, by repository; throws json::exception for a file that is not a schema.
std::map<std::string, Values, std::less<>> DefaultsOf(const json& schema) {
    std::map<std::string, Values, std::less<>> defaults;
    for (const json& repository : schema.at("repositories")) {
        Values& keys = defaults[repository.at("name").get<std::string>()];
        for (const json& key : repository.at("keys")) {
            const json& fallback = key.value("default", json());
            if (fallback.is_null()) continue;
            const std::string name = key.at("key").get<std::string>();
            if (key.at("type").get<std::string>() == "integer")
                keys[name] = fallback.get<int>();
            else
                keys[name] = fallback.get<std::string>();
        }
    }
    return defaults;
}

} // namespace

KeyDefaults& TheKeyDefaults() {
    static KeyDefaults defaults;
    return defaults;
}

void KeyDefaults::ReadIfMoved() {
    const std::string path = dialog::TheTextResources().Directory() + "/schema/settings-keys.json";
    if (path == path_) return;
    path_ = path;
    defaults_.clear();
    std::ifstream file(path);
    if (!file) return;
    try {
        defaults_ = DefaultsOf(json::parse(file));
    } catch (const json::exception& error) {
        base::Report(
            path, 0,
            std::string("the schema of the settings keys cannot be read, so no key has a default: ") +
                error.what());
    }
}

SettingValue KeyDefaults::Of(std::string_view repository, std::string_view key) {
    ReadIfMoved();
    const auto found = defaults_.find(repository);
    return found == defaults_.end() ? SettingValue{} : ValueOf(found->second, key);
}

} // namespace standin::settings
