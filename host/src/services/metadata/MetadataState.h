#pragma once
// The one state of the metadata services: the object types they offer. Only the services and the bench
// (zelbench/Metadata.h) reach it.
#include "zelrecords/Metadata.h"

#include <string>

namespace standin::services {

zelrecords::MetadataState& TheMetadataState();
// The attributes of the offered type of that name, or null when none is offered.
const zelrecords::ObjectType* FindOfferedType(const std::string& name);

} // namespace standin::services
