#pragma once
// A frame in which the person chooses an object type among those the session's metadata offers. It starts
// on the first type offered and describes the chosen type through the metadata environment it was given.
#include "ZELDlgFrame.h"

class ZELImmMetadataEnv;

class ZEL_EXPORT ZELImmTypeChooseFrame : public ZELDlgFrame {
public:
    // The chooser keeps a reference to metadataEnv (may be null) until it is destroyed. typeKinds and flag
    // say which types to offer; this host offers every type of its metadata and keeps both as given.
    ZELImmTypeChooseFrame(ZELDialog* parent, const ZELString& name, unsigned long style,
                          ZELImmMetadataEnv* metadataEnv, unsigned long typeKinds, int flag);
    ~ZELImmTypeChooseFrame() override;

    // Sent when the person chose a type.
    ZELNotification* GetModifiedTypeNotification() { return &modifiedType_; }

    // The environment that describes the chosen type, without a new reference: it stays the chooser's. A
    // failure and null when the metadata cannot be read or the chooser was given no environment.
    HRESULT GetMetadata(ZELImmMetadataEnv*& metadataEnv) const;

    // The chosen type's name; empty while the metadata offered none.
    const ZELString& GetTypeName() const { return typeName_; }
    unsigned long GetTypeKinds() const { return typeKinds_; }
    int GetFlag() const { return flag_; }

    // The person's choice: typeName becomes the chosen type and the modified-type notification is sent.
    // E_INVALIDARG, and nothing changed, for a type the metadata does not offer.
    HRESULT ChooseType(const ZELString& typeName);

private:
    void Describe();

    ZELImmMetadataEnv* metadataEnv_;
    unsigned long typeKinds_;
    int flag_;
    ZELString typeName_;
    ZELNotification modifiedType_{"ModifiedType"};
};
