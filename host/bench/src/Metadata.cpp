/*
 * Gives out the shared metadata itself; a reset assigns an empty state over it, keeping references
 * valid.
 */
#include "zelbench/Metadata.h"

#include "services/metadata/MetadataState.h"

namespace zelbench {

using standin::services::TheMetadataState;

MetadataState& Metadata() {
    return TheMetadataState();
}

void ResetMetadata() {
    TheMetadataState() = MetadataState{};
}

} // namespace zelbench
