#pragma once
// The one state of the feature switches. Only the switches and the bench (zelbench/Features.h) reach it.
#include "zelbench/Features.h"

zelbench::FeaturesBench& TheFeatureState();
