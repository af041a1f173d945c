/*
 * Defines the main editor factory's interface, derived from ZELIGenericFactory, by macro.
 */
#include "ZELIHXNMainEditorFactory.h"

ZEL_IMPLEMENT_INTERFACE(ZELIHXNMainEditorFactory, ZELIGenericFactory, "ZELImmHXNBaseUI",
                        IID_ZELIHXNMainEditorFactory)
