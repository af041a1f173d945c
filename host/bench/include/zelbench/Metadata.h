#pragma once
// The bench of the session's metadata: the object types that the type chooser offers, with their
// attributes. A person picks a type with zelbench::ChooseType (zelbench/Dialog.h).
#include "ZELTypes.h"

#include <string>
#include <vector>

namespace zelbench {

struct ObjectType {
    std::string name;
    // In the metadata's own order, which is not sorted (UTF-8).
    std::vector<std::string> attributes;
};

struct MetadataBench {
    // In order; a type chooser starts on the first one.
    std::vector<ObjectType> types{
        {"Product",
         {"Title", "Revision", "Maturity", "Owner", "Description", "Identifier", "Modified", "Created"}},
        {"Part", {"Revision", "Material", "Mass", "Title", "Identifier", "Owner"}},
        {"Document", {"Title", "Format", "Identifier", "Revision", "Author"}},
    };
    bool failing = false; // ZELImmTypeChooseFrame::GetMetadata fails
};

// Every field may be changed at any time.
ZEL_EXPORT MetadataBench& Metadata();
// The default types, GetMetadata working.
ZEL_EXPORT void ResetMetadata();

} // namespace zelbench
