/*
 * Lends out the metadata services' shared state; a reset overwrites it with defaults.
 */
#include "zelbench/Metadata.h"

#include "services/metadata/MetadataState.h"

namespace zelbench {

using standin::services::TheMetadataState;

MetadataBench& Metadata() {
    return TheMetadataState();
}

void ResetMetadata() {
    TheMetadataState() = MetadataBench{};
}

} // namespace zelbench
