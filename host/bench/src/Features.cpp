/*
 * Lends out the feature services' shared state; a reset assigns defaults in place.
 */
#include "zelbench/Features.h"

#include "services/features/FeatureState.h"

namespace zelbench {

using standin::services::TheFeatureState;

FeaturesBench& Features() {
    return TheFeatureState();
}

void ResetFeatures() {
    TheFeatureState() = FeaturesBench{};
}

} // namespace zelbench
