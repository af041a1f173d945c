/*
 * Gives the interface its meta-object, its identifier and its destructor.
 */
#include "ZELISYPIntrospectable.h"

ZEL_IMPLEMENT_INTERFACE(ZELISYPIntrospectable, ZELBaseUnknown, "ZELHost", IID_ZELISYPIntrospectable)

ZELISYPIntrospectable::~ZELISYPIntrospectable() = default;
