/*
 * Defines a plain class of event arguments, whose meta-class carries CreateItself so that code
 * holding just the meta-class can make an instance.
 */
#include "ZELSYPEventArgs.h"

ZEL_IMPLEMENT_METAOBJECT(ZELSYPEventArgs, ZELBaseUnknown,
                         ZELMetaClass::NewClass("ZELSYPEventArgs", base, "ZELHost",
                                                ZELMetaClass::NullExtension, &ZELSYPEventArgs::CreateItself))

ZELSYPEventArgs::ZELSYPEventArgs() = default;
ZELSYPEventArgs::~ZELSYPEventArgs() = default;

ZELBaseUnknown* ZELSYPEventArgs::CreateItself() {
    return new ZELSYPEventArgs;
}
