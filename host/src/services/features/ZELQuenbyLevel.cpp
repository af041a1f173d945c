#include "ZELQuenbyLevel.h"

#include "FeatureState.h"

int ZELQuenbyLevel::NewTyping() {
    return TheFeatureState().newTyping ? 1 : 0;
}
