#pragma once
// The bench of the host's feature switches (ZELQuenbyLevel::NewTyping, ZELPLMNewUILevel::NewPLMNewUI).
#include "ZELTypes.h"

namespace zelbench {

struct FeaturesBench {
    bool newTyping = false;
    bool newPLMNewUI = false;
};

// Every field may be changed at any time; the switches answer what it holds when they are asked.
ZEL_EXPORT FeaturesBench& Features();
// Both switches off.
ZEL_EXPORT void ResetFeatures();

} // namespace zelbench
