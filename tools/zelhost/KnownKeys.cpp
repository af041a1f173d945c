/*
 * Answers questions about the settings schema from one shared copy and words the errors for names
 * missing from it. The lookups go through KnownKeys(), which loads the schema on its first call;
 * if that load throws, the static stays unset and the next call tries again. The lists handed out
 * are copies, so callers may change them freely.
 */
#include "KnownKeys.h"

#include "InstallLayout.h"
#include "PrintableText.h"

namespace zelhost {

namespace {

// What comes after a name that the schema does not know: the nearest known one, or where they are listed.
std::string Suggestion(const std::string& name, const std::vector<std::string>& known) {
    const std::string nearest = zelschema::Nearest(name, known);
    return nearest.empty() ? "; 'zelhost settings keys' lists the known ones"
                           : "; did you mean \"" + nearest + "\"?";
}

} // namespace

const zelschema::Schema& KnownKeys() {
    static const zelschema::Schema schema = zelschema::Schema::Load(SchemaPath());
    return schema;
}

std::vector<std::string> LockedTogether(const std::string& repository, const std::string& key) {
    const zelschema::RepositorySpec* spec = KnownKeys().Find(repository);
    return spec ? spec->LockedTogether(key) : std::vector<std::string>{key};
}

// With preferences, a repository counts only if KeyNames finds at least one preference key in it:
// one with three keys, none marked preference, is left out.
std::vector<std::string> RepositoryNames(bool preferences) {
    std::vector<std::string> names;
    for (const zelschema::RepositorySpec& spec : KnownKeys().Repositories())
        if (!preferences || !KeyNames(spec, true).empty()) names.push_back(spec.name);
    return names;
}

std::vector<std::string> KeyNames(const zelschema::RepositorySpec& repository, bool preferences) {
    std::vector<std::string> names;
    for (const zelschema::KeySpec& key : repository.keys)
        if (!preferences || key.preference) names.push_back(key.key);
    return names;
}

// The suggestion starts with its own "; ", so adds goes straight after "known" and must bring its
// own leading space: " here" gives: no repository "x" is known here; did you mean "y"?
std::string UnknownRepository(const std::string& name, const std::vector<std::string>& known,
                              const std::string& adds) {
    return "no repository \"" + Listed(name) + "\" is known" + adds + Suggestion(name, known);
}

std::string UnknownKey(const std::string& repository, const std::string& key,
                       const std::vector<std::string>& known, const std::string& adds) {
    return Listed(repository) + " has no key \"" + Listed(key) + "\"" + adds + Suggestion(key, known);
}

} // namespace zelhost
