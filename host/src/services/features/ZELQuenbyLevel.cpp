/*
 * Answers the newTyping switch as 1 or 0, read anew at each call.
 */
#include "ZELQuenbyLevel.h"

#include "FeatureState.h"

int ZELQuenbyLevel::NewTyping() {
    return standin::services::TheFeatureState().newTyping ? 1 : 0;
}
