/*
 * Keeps the type chosen from those the metadata state offers, starting with the first. Each choice
 * is described to the metadata environment, on which the frame holds a reference from construction
 * to destruction.
 */
#include "ZELImmTypeChooseFrame.h"

#include "ZELImmMetadataEnv.h"
#include "services/metadata/MetadataState.h"

using standin::services::FindOfferedType;
using standin::services::TheMetadataState;

ZELImmTypeChooseFrame::ZELImmTypeChooseFrame(ZELDialog* parent, const ZELString& name, unsigned long style,
                                             ZELImmMetadataEnv* metadataEnv, unsigned long typeKinds,
                                             int flag)
    : ZELDlgFrame(parent, name, style), metadataEnv_(metadataEnv), typeKinds_(typeKinds), flag_(flag) {
    if (metadataEnv_) metadataEnv_->AddRef();
    const auto& types = TheMetadataState().types;
    // With no types on offer the name stays as default-constructed.
    if (!types.empty()) typeName_ = ZELString(types.front().name);
    Describe();
}

ZELImmTypeChooseFrame::~ZELImmTypeChooseFrame() {
    if (metadataEnv_) metadataEnv_->Release();
}

HRESULT ZELImmTypeChooseFrame::GetMetadata(ZELImmMetadataEnv*& metadataEnv) const {
    // The pointer goes out without an added reference, and is null whenever the result is E_FAIL.
    metadataEnv = TheMetadataState().failing ? nullptr : metadataEnv_;
    return metadataEnv ? S_OK : E_FAIL;
}

HRESULT ZELImmTypeChooseFrame::ChooseType(const ZELString& typeName) {
    // A type not on offer leaves the earlier choice in place and sends nothing.
    if (!FindOfferedType(typeName.Str())) return E_INVALIDARG;
    typeName_ = typeName;
    Describe();
    SendNotification(&modifiedType_);
    return S_OK;
}

void ZELImmTypeChooseFrame::Describe() {
    if (metadataEnv_) metadataEnv_->Describe(typeName_);
}
