/*
 * Gives the event handler class its meta-object, constructor and destructor.
 */
#include "ZELSYPEventHandler.h"

ZEL_IMPLEMENT_COMPONENT(ZELSYPEventHandler, ZELBaseUnknown, "ZELHost")

ZELSYPEventHandler::ZELSYPEventHandler() = default;
ZELSYPEventHandler::~ZELSYPEventHandler() = default;
