#pragma once
// The one state of the metadata services: the object types they offer. Only the services and the bench
// (zelbench/Metadata.h) reach it.
#include "zelbench/Metadata.h"

zelbench::MetadataBench& TheMetadataState();
// The attributes of the offered type of that name, or null when none is offered.
const zelbench::ObjectType* FindOfferedType(const std::string& name);
