/*
 * Implements the editor manager as a component with default construction and destruction.
 */
#include "ZELEditorManager.h"

#include "ZELMetaClass.h"

ZEL_IMPLEMENT_COMPONENT(ZELEditorManager, ZELBaseUnknown, "ZELHost")

ZELEditorManager::ZELEditorManager() = default;
ZELEditorManager::~ZELEditorManager() = default;
