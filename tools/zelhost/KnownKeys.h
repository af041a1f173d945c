#pragma once
// The schema of the keys that the library reads and writes, as zelhost ships it, read once; and what a lock
// of one key changes, which every path that locks (settings lock, unlock, load, update, a script) follows as
// the page's padlock does.
#include "SettingsSchema.h"

#include <string>
#include <vector>

namespace zelhost {

// Throws zelschema::SchemaError when the shipped schema cannot be read.
const zelschema::Schema& KnownKeys();
// The keys that locking or unlocking key of repository changes: its lock group, else the key alone (also for
// a repository or a key that the schema does not know).
std::vector<std::string> LockedTogether(const std::string& repository, const std::string& key);

} // namespace zelhost
