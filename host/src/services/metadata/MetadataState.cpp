#include "MetadataState.h"

zelbench::MetadataBench& TheMetadataState() {
    static zelbench::MetadataBench state;
    return state;
}

const zelbench::ObjectType* FindOfferedType(const std::string& name) {
    for (const zelbench::ObjectType& type : TheMetadataState().types)
        if (type.name == name) return &type;
    return nullptr;
}
