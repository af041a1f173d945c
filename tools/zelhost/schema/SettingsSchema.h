#pragma once
// The keys that the library's pages and script functions read and write, as the shipped schema
// (resources/schema/settings-keys.json) declares them: each repository with its keys, each key with its type,
// default, allowed values or range, the widgets that show it and one line of description; and the keys that
// are locked together, as a page's padlock locks them.
#include "zelrecords/Settings.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zelschema {

using zelrecords::SettingValue;

// The schema file cannot be read, or does not hold a schema.
struct SchemaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct KeySpec {
    std::string key;
    bool integer = true;     // else a string
    SettingValue fallback;   // what the library takes while the key holds nothing; unset when it reads none
    std::vector<int> values; // the allowed integers; empty: any in range
    std::optional<std::pair<int, int>> range;
    std::vector<std::string> widgets; // on the repository's page
    std::string function;             // the script function that writes it, if one does
    bool preference = false;          // the preference repository of the same name holds it too
    std::string description;
};

// Keys that one padlock of the page locks and unlocks together: what the administrator locks of one of
// them, every path locks of them all, so that no key of the group stays open under the padlock.
struct LockGroup {
    std::string padlock; // the lock widget, among the widgets of one of the keys
    std::vector<std::string> keys;
};

struct RepositorySpec {
    std::string name;
    std::string page; // the editor whose page shows it
    std::string description;
    std::vector<KeySpec> keys;
    std::vector<LockGroup> lockGroups;
    const KeySpec* Find(const std::string& key) const;
    // The lock group that holds key, or null.
    const LockGroup* GroupOf(const std::string& key) const;
    // The keys that a lock or an unlock of key changes: its group's, else the key alone.
    std::vector<std::string> LockedTogether(const std::string& key) const;
};

class Schema {
public:
    // Throws SchemaError naming the file.
    static Schema Load(const std::string& path);
    const std::vector<RepositorySpec>& Repositories() const { return repositories_; }
    const RepositorySpec* Find(const std::string& repository) const;

private:
    std::vector<RepositorySpec> repositories_;
};

// "integer", "integer 0|1", "integer 0..100", "string".
std::string TypeText(const KeySpec& spec);
// Whether the value is of the key's type (nothing is of every type).
bool OfType(const KeySpec& spec, const SettingValue& value);
// Why the value does not fit the key, its type or its values; empty when it does.
std::string Misfit(const KeySpec& spec, const SettingValue& value);
// The candidate nearest to name by edit distance (ignoring case), when near enough to be a slip; else empty.
std::string Nearest(const std::string& name, const std::vector<std::string>& candidates);

} // namespace zelschema
