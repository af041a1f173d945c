#pragma once
// The tied object through which ZELHXNMainEditorFactory implements ZELIHXNMainEditorFactory, and its creator.
#include "ZELHXNMainEditorFactory.h"
#include "ZELIHXNMainEditorFactory.h"

ZEL_DECLARE_TIE(ZELIGenericFactoryTie, ZELIHXNMainEditorFactory, ZELHXNMainEditorFactory)
