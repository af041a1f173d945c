#include "MetadataState.h"

namespace standin::services {

zelrecords::MetadataState& TheMetadataState() {
    static zelrecords::MetadataState state;
    return state;
}

// The pointer leads into the shared state, so it holds only while the types there stay unchanged.
const zelrecords::ObjectType* FindOfferedType(const std::string& name) {
    for (const zelrecords::ObjectType& type : TheMetadataState().types)
        if (type.name == name) return &type;
    return nullptr;
}

} // namespace standin::services
