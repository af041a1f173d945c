#include "KnownKeys.h"

#include "InstallLayout.h"

namespace zelhost {

const zelschema::Schema& KnownKeys() {
    static const zelschema::Schema schema = zelschema::Schema::Load(SchemaPath());
    return schema;
}

std::vector<std::string> LockedTogether(const std::string& repository, const std::string& key) {
    const zelschema::RepositorySpec* spec = KnownKeys().Find(repository);
    return spec ? spec->LockedTogether(key) : std::vector<std::string>{key};
}

} // namespace zelhost
