/*
 * Defines the tie between ZELHXNSaveEditorFactory and its interface, declared in the header.
 */
#include "TIEZELIHXNSaveEditorFactoryZELHXNSaveEditorFactory.h"

ZEL_IMPLEMENT_TIE(ZELIHXNSaveEditorFactory, ZELHXNSaveEditorFactory, "ZELImmHXNBaseUI")
