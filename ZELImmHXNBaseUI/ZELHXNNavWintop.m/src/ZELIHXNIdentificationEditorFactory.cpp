/*
 * Defines the identification editor factory's interface, derived from ZELIGenericFactory, by
 * macro.
 */
#include "ZELIHXNIdentificationEditorFactory.h"

ZEL_IMPLEMENT_INTERFACE(ZELIHXNIdentificationEditorFactory, ZELIGenericFactory, "ZELImmHXNBaseUI",
                        IID_ZELIHXNIdentificationEditorFactory)
