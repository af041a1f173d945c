/*
 * Implements the component that ZELEditor names as its base.
 */
#include "ZELEventSubscriber.h"

#include "ZELMetaClass.h"

ZEL_IMPLEMENT_COMPONENT(ZELEventSubscriber, ZELBaseUnknown, "ZELHost")

ZELEventSubscriber::ZELEventSubscriber() = default;
ZELEventSubscriber::~ZELEventSubscriber() = default;
