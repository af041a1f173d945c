#pragma once
// The one state of the feature switches. Only the switches and the bench (zelbench/Features.h) reach it.
#include "zelrecords/Features.h"

namespace standin::services {

zelrecords::FeatureState& TheFeatureState();

} // namespace standin::services
