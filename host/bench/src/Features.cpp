#include "zelbench/Features.h"

#include "services/features/FeatureState.h"

namespace zelbench {

FeaturesBench& Features() {
    return TheFeatureState();
}

void ResetFeatures() {
    TheFeatureState() = FeaturesBench{};
}

} // namespace zelbench
