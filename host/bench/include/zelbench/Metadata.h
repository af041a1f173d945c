#pragma once
// The bench of the session's metadata: the object types that the type chooser offers, with their
// attributes. A person picks a type with zelbench::ChooseType (zelbench/Dialog.h).
#include "ZELTypes.h"
#include "zelrecords/Metadata.h"

namespace zelbench {

using zelrecords::MetadataState;
using zelrecords::ObjectType;

ZEL_EXPORT MetadataState& Metadata();
// The default types, GetMetadata working.
ZEL_EXPORT void ResetMetadata();

} // namespace zelbench
