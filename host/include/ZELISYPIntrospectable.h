#pragma once
// What a styled object offers the toolkit's introspection: the adapter through which it tells the toolkit
// that one of its published properties changed.
#include "ZELMetaClass.h"

class ZELSYPIntrospectableAdapter;

inline constexpr ZELIID IID_ZELISYPIntrospectable{
    0x6B1F42C3, 0x2D7E, 0x4C95, {0x8A, 0x10, 0x5E, 0x33, 0xC4, 0x9B, 0x07, 0xD2}};

class ZEL_EXPORT ZELISYPIntrospectable : public ZELBaseUnknown {
    ZEL_DECLARE_METAOBJECT()
    ~ZELISYPIntrospectable() override;

    // The object's adapter, which stays the object's; null when the toolkit gave it none.
    virtual ZELSYPIntrospectableAdapter* GetIntrospectableAdapter() = 0;
};
