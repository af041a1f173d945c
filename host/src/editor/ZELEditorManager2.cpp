/*
 * Implements the second editor manager as a component with defaults only.
 */
#include "ZELEditorManager2.h"

#include "ZELMetaClass.h"

ZEL_IMPLEMENT_COMPONENT(ZELEditorManager2, ZELBaseUnknown, "ZELHost")

ZELEditorManager2::ZELEditorManager2() = default;
ZELEditorManager2::~ZELEditorManager2() = default;
