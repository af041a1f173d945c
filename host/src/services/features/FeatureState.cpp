#include "FeatureState.h"

zelbench::FeaturesBench& TheFeatureState() {
    static zelbench::FeaturesBench state;
    return state;
}
