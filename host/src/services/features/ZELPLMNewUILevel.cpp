/*
 * Answers the newPLMNewUI switch as 1 or 0, read anew at each call.
 */
#include "ZELPLMNewUILevel.h"

#include "FeatureState.h"

int ZELPLMNewUILevel::NewPLMNewUI() {
    return standin::services::TheFeatureState().newPLMNewUI ? 1 : 0;
}
