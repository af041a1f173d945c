#pragma once
// The records of the session's metadata that the host and its bench share: the object types that the type
// chooser offers, with their attributes.
#include <string>
#include <vector>

namespace zelrecords {

struct ObjectType {
    std::string name;
    // In the metadata's own order, which is not sorted (UTF-8).
    std::vector<std::string> attributes;
};

// Every field may be changed at any time.
struct MetadataState {
    // In order; a type chooser starts on the first one.
    std::vector<ObjectType> types{
        {"Product",
         {"Title", "Revision", "Maturity", "Owner", "Description", "Identifier", "Modified", "Created"}},
        {"Part", {"Revision", "Material", "Mass", "Title", "Identifier", "Owner"}},
        {"Document", {"Title", "Format", "Identifier", "Revision", "Author"}},
    };
    bool failing = false; // ZELImmTypeChooseFrame::GetMetadata fails
};

} // namespace zelrecords
