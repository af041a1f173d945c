#pragma once
// The bench of the host's feature switches (ZELQuenbyLevel::NewTyping, ZELPLMNewUILevel::NewPLMNewUI).
#include "ZELTypes.h"
#include "zelrecords/Features.h"

namespace zelbench {

using zelrecords::FeatureState;

ZEL_EXPORT FeatureState& Features();
// Both switches off.
ZEL_EXPORT void ResetFeatures();

} // namespace zelbench
