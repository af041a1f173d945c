/*
 * Gives out the shared feature state itself; a reset assigns defaults in place, so references stay
 * valid.
 */
#include "zelbench/Features.h"

#include "services/features/FeatureState.h"

namespace zelbench {

using standin::services::TheFeatureState;

FeatureState& Features() {
    return TheFeatureState();
}

void ResetFeatures() {
    TheFeatureState() = FeatureState{};
}

} // namespace zelbench
