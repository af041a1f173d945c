#pragma once
// The schema of the keys that the library reads and writes, as zelhost ships it, read once; what a lock of
// one key changes, which every path that locks (settings lock, unlock, load, update, a script) follows as
// the page's padlock does; and what every path that writes says of a name that the schema does not know.
#include "SettingsSchema.h"

#include <string>
#include <vector>

namespace zelhost {

// Throws zelschema::SchemaError when the shipped schema cannot be read.
const zelschema::Schema& KnownKeys();
// The keys that locking or unlocking key of repository changes: its lock group, else the key alone (also for
// a repository or a key that the schema does not know).
std::vector<std::string> LockedTogether(const std::string& repository, const std::string& key);

// The repositories that the schema declares; with preferences, those whose preference repository of the
// same name holds some of their keys too.
std::vector<std::string> RepositoryNames(bool preferences = false);
// The keys that the schema declares for repository; with preferences, those that its preference
// repository holds too.
std::vector<std::string> KeyNames(const zelschema::RepositorySpec& repository, bool preferences = false);
// Why a name is not among the known ones, then what adds says, then the nearest of them, or where they are
// listed when none is near.
std::string UnknownRepository(const std::string& name, const std::vector<std::string>& known,
                              const std::string& adds = {});
std::string UnknownKey(const std::string& repository, const std::string& key,
                       const std::vector<std::string>& known, const std::string& adds = {});

} // namespace zelhost
