/*
 * Defines the save editor factory's interface, derived from ZELIGenericFactory, by macro.
 */
#include "ZELIHXNSaveEditorFactory.h"

ZEL_IMPLEMENT_INTERFACE(ZELIHXNSaveEditorFactory, ZELIGenericFactory, "ZELImmHXNBaseUI",
                        IID_ZELIHXNSaveEditorFactory)
