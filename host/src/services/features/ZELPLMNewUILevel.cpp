#include "ZELPLMNewUILevel.h"

#include "FeatureState.h"

int ZELPLMNewUILevel::NewPLMNewUI() {
    return TheFeatureState().newPLMNewUI ? 1 : 0;
}
