/*
 * Holds the one set of feature switches, built on first use.
 */
#include "FeatureState.h"

namespace standin::services {

zelrecords::FeaturesBench& TheFeatureState() {
    static zelrecords::FeaturesBench state;
    return state;
}

} // namespace standin::services
