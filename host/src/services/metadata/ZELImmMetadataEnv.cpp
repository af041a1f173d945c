/*
 * Answers the attributes of the type named by typeName_, looked up in the shared metadata state.
 * While that name is empty, both calls fail.
 */
#include "ZELImmMetadataEnv.h"

#include "MetadataState.h"
#include "ZELMetaClass.h"

ZEL_IMPLEMENT_COMPONENT(ZELImmMetadataEnv, ZELBaseUnknown, "ZELHost")

ZELImmMetadataEnv::ZELImmMetadataEnv(const ZELString& name) : name_(name) {}

ZELImmMetadataEnv::~ZELImmMetadataEnv() = default;

HRESULT ZELImmMetadataEnv::SetTypeMask(unsigned short mask) {
    if (typeName_.IsEmpty()) return E_FAIL;
    typeMask_ = mask;
    return S_OK;
}

HRESULT ZELImmMetadataEnv::GetAttributes(ZELListValZELUnicodeString*& list) {
    list = nullptr;
    const zelrecords::ObjectType* type =
        typeName_.IsEmpty() ? nullptr : standin::services::FindOfferedType(typeName_.Str());
    if (!type) return E_FAIL;
    // The list is a member refilled by each successful call, so a pointer from an earlier call
    // shows the new content.
    attributes_.RemoveAll();
    for (const std::string& attribute : type->attributes)
        attributes_.Append(ZELUnicodeString(attribute));
    list = &attributes_;
    // Success answers the number of attributes: three give 3, so a caller must not compare with
    // S_OK.
    return attributes_.Size();
}
