/*
 * Turns the JSON schema into repositories of keys and lock groups, and judges values and names
 * against them. Load reads each repository's keys through KeyOf before its groups through
 * LockGroupOf, which looks the keys up. A schema comes back whole or not at all: a flaw ends in a
 * SchemaError. Misfit checks the defaults while loading and is open to callers for other values.
 * The lookups return pointers into the schema's own vectors, so these must outlive them unchanged.
 */
#include "SettingsSchema.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <numeric>

namespace zelschema {

namespace {

using nlohmann::json;

// JSON null becomes the unset value; a value of the wrong JSON type, such as text for an integer
// key, makes get throw a json exception, which Load reports as a SchemaError.
SettingValue ValueOf(const json& value, bool integer) {
    if (value.is_null()) return {};
    if (integer) return value.get<int>();
    return value.get<std::string>();
}

// Key, type and description are required, since at() throws without them; the other fields keep
// their defaults when absent.
KeySpec KeyOf(const json& entry) {
    KeySpec spec;
    spec.key = entry.at("key").get<std::string>();
    const std::string type = entry.at("type").get<std::string>();
    // With other type names refused here, integer being false can only mean a string.
    if (type != "integer" && type != "string")
        throw SchemaError("key " + spec.key + ": unknown type " + type);
    spec.integer = type == "integer";
    // Without a default the fallback stays unset, which Misfit accepts for either type.
    if (entry.contains("default")) spec.fallback = ValueOf(entry["default"], spec.integer);
    if (entry.contains("values")) spec.values = entry["values"].get<std::vector<int>>();
    if (entry.contains("range")) {
        const auto bounds = entry["range"].get<std::vector<int>>();
        // Checked before bounds[1] is read, which a shorter list does not have.
        if (bounds.size() != 2) throw SchemaError("key " + spec.key + ": a range has two bounds");
        spec.range = {bounds[0], bounds[1]};
    }
    spec.widgets = entry.value("widget", std::vector<std::string>{});
    spec.function = entry.value("function", std::string());
    spec.preference = entry.value("preference", false);
    spec.description = entry.at("description").get<std::string>();
    // Comes after the type, values and range are filled in, because Misfit reads them: a default
    // of 5 with the values 0 and 1 is refused here.
    if (!Misfit(spec, spec.fallback).empty())
        throw SchemaError("key " + spec.key + ": its default does not fit it");
    return spec;
}

// A group of keys that the repository declares, each in one group at most, and a padlock that shows one of
// them.
LockGroup LockGroupOf(const json& entry, const RepositorySpec& repository) {
    LockGroup group;
    group.padlock = entry.at("padlock").get<std::string>();
    group.keys = entry.at("keys").get<std::vector<std::string>>();
    // Becomes true once one key of the group lists the padlock among its widgets, and stays so.
    bool shown = false;
    for (const std::string& key : group.keys) {
        const KeySpec* spec = repository.Find(key);
        if (!spec) throw SchemaError("lock group " + group.padlock + ": no key " + key);
        // The group being read is not in the repository yet, so GroupOf finds earlier groups only.
        if (repository.GroupOf(key))
            throw SchemaError("lock group " + group.padlock + ": " + key + " is in another group");
        shown = shown || std::count(spec->widgets.begin(), spec->widgets.end(), group.padlock);
    }
    // A group with an empty key list ends here too, as nothing sets shown.
    if (!shown) throw SchemaError("lock group " + group.padlock + ": no key of it has that widget");
    return group;
}

std::string Lower(std::string text) {
    // The lambda takes an unsigned char because tolower is undefined for negative values, which a
    // plain char beyond ASCII can have.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Levenshtein distance with a single row: after pass i, row[j] is the distance from the first i
// characters of a to the first j of b. For "tab" and "tub" the row goes 0 1 2 3, then 1 0 1 2,
// then 2 1 1 2, then 3 2 2 1, so the result is 1.
std::size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    // From an empty text, j characters take j insertions.
    std::iota(row.begin(), row.end(), 0);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // Keeps the previous pass's value at j - 1, which the row itself has already overwritten.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            // In order: drop a's character, insert b's, or keep or replace it.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

// Gives the first match; adding to keys afterwards may leave the pointer dangling.
const KeySpec* RepositorySpec::Find(const std::string& key) const {
    for (const KeySpec& spec : keys)
        if (spec.key == key) return &spec;
    return nullptr;
}

const LockGroup* RepositorySpec::GroupOf(const std::string& key) const {
    for (const LockGroup& group : lockGroups)
        if (std::count(group.keys.begin(), group.keys.end(), key)) return &group;
    return nullptr;
}

// A key in no group comes back alone, even one that the repository does not declare.
std::vector<std::string> RepositorySpec::LockedTogether(const std::string& key) const {
    const LockGroup* group = GroupOf(key);
    return group ? group->keys : std::vector<std::string>{key};
}

Schema Schema::Load(const std::string& path) {
    std::ifstream file(path);
    // Thrown outside the try block, so the handlers below do not prefix the path a second time.
    if (!file) throw SchemaError("the schema of the settings " + path + " cannot be read");
    Schema schema;
    try {
        const json document = json::parse(file);
        for (const json& entry : document.at("repositories")) {
            RepositorySpec repository;
            repository.name = entry.at("name").get<std::string>();
            repository.page = entry.at("page").get<std::string>();
            repository.description = entry.at("description").get<std::string>();
            for (const json& key : entry.at("keys"))
                repository.keys.push_back(KeyOf(key));
            // A repository without lockGroups simply has none.
            for (const json& group : entry.value("lockGroups", json::array()))
                repository.lockGroups.push_back(LockGroupOf(group, repository));
            schema.repositories_.push_back(std::move(repository));
        }
    } catch (const json::exception& error) {
        // Covers malformed JSON, missing fields and values of the wrong type alike.
        throw SchemaError("the schema of the settings " + path + " is not valid: " + error.what());
    } catch (const SchemaError& error) {
        // KeyOf and LockGroupOf do not know the path, so it is added here.
        throw SchemaError("the schema of the settings " + path + " is not valid: " + error.what());
    }
    return schema;
}

const RepositorySpec* Schema::Find(const std::string& repository) const {
    for (const RepositorySpec& spec : repositories_)
        if (spec.name == repository) return &spec;
    return nullptr;
}

std::string TypeText(const KeySpec& spec) {
    if (!spec.integer) return "string";
    std::string text = "integer";
    // The values 0, 1 and 2 give "integer 0|1|2"; a range, if there is one too, follows them.
    for (std::size_t i = 0; i < spec.values.size(); ++i)
        text += (i == 0 ? " " : "|") + std::to_string(spec.values[i]);
    if (spec.range)
        text += " " + std::to_string(spec.range->first) + ".." + std::to_string(spec.range->second);
    return text;
}

bool OfType(const KeySpec& spec, const SettingValue& value) {
    return std::holds_alternative<std::monostate>(value) ||
           std::holds_alternative<int>(value) == spec.integer;
}

// The type is judged first, so the number checks below see only an integer or nothing.
std::string Misfit(const KeySpec& spec, const SettingValue& value) {
    if (!OfType(spec, value))
        return spec.integer ? spec.key + " holds an integer (" + TypeText(spec) + "), not a string"
                            : spec.key + " holds a string, not an integer";
    const int* number = std::get_if<int>(&value);
    // Strings have no further limits, and an unset value fits every key.
    if (!spec.integer || !number) return {};
    // A number must pass both the list and the range, whose bounds count as inside: with 0..100,
    // 100 fits and 101 does not.
    const bool allowed =
        (spec.values.empty() || std::count(spec.values.begin(), spec.values.end(), *number)) &&
        (!spec.range || (*number >= spec.range->first && *number <= spec.range->second));
    return allowed
               ? ""
               : std::to_string(*number) + " is outside what " + spec.key + " takes (" + TypeText(spec) + ")";
}

// Up to two edits are always forgiven, and more for long candidates: one of 12 letters allows 4.
std::string Nearest(const std::string& name, const std::vector<std::string>& candidates) {
    std::string nearest;
    // Larger than a real distance, so the first candidate is always taken; with no candidates it
    // stays and the result is empty. On a tie the earlier candidate wins.
    std::size_t best = std::string::npos;
    for (const std::string& candidate : candidates) {
        const std::size_t distance = EditDistance(Lower(name), Lower(candidate));
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    // A name further off than a third of its length is no slip of the nearest one.
    return best <= std::max<std::size_t>(2, nearest.size() / 3) ? nearest : std::string();
}

} // namespace zelschema
