#include "FeatureState.h"

namespace standin::services {

zelrecords::FeatureState& TheFeatureState() {
    static zelrecords::FeatureState state;
    return state;
}

} // namespace standin::services
