/*
 * Defines the tie between ZELHXNMainEditorFactory and its interface, declared in the header.
 */
#include "TIEZELIHXNMainEditorFactoryZELHXNMainEditorFactory.h"

ZEL_IMPLEMENT_TIE(ZELIHXNMainEditorFactory, ZELHXNMainEditorFactory, "ZELImmHXNBaseUI")
