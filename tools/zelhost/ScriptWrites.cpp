#include "ScriptWrites.h"

#include "KnownKeys.h"

#include <iostream>
#include <mutex>
#include <set>

namespace zelhost {

namespace {

// Once per name and run: a script that writes a misspelt key in a loop says so once, not once a write.
// Pages served to the browser run their scripts beside the command's own thread.
void WarnOnce(const std::string& problem) {
    static std::mutex mutex;
    static std::set<std::string> said;
    const std::lock_guard<std::mutex> lock(mutex);
    if (said.insert(problem).second)
        std::cerr << "zelhost: warning: " << problem << " (written all the same)\n";
}

} // namespace

void CheckScriptWrite(const zelscript::Call& call, const std::string& repository, const std::string& key,
                      const zelbench::SettingValue& value, bool preferences) {
    const zelschema::RepositorySpec* spec = KnownKeys().Find(repository);
    const std::vector<std::string> keys = spec ? KeyNames(*spec, preferences) : std::vector<std::string>{};
    if (keys.empty()) {
        // A repository of the script's own, unless its name is a slip of a known one.
        const std::vector<std::string> known = RepositoryNames(preferences);
        if (!zelschema::Nearest(repository, known).empty()) WarnOnce(UnknownRepository(repository, known));
        return;
    }
    const zelschema::KeySpec* declared = spec->Find(key);
    if (!declared || (preferences && !declared->preference)) {
        WarnOnce(UnknownKey(repository, key, keys));
        return;
    }
    const std::string misfit = zelschema::Misfit(*declared, value);
    if (misfit.empty()) return;
    if (!zelschema::OfType(*declared, value)) call.TypeError(misfit);
    call.RangeError(misfit);
}

} // namespace zelhost
