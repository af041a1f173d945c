#pragma once
// The tied object through which ZELHXNSaveEditorFactory implements ZELIHXNSaveEditorFactory, and its creator.
#include "ZELHXNSaveEditorFactory.h"
#include "ZELIHXNSaveEditorFactory.h"

ZEL_DECLARE_TIE(ZELIGenericFactoryTie, ZELIHXNSaveEditorFactory, ZELHXNSaveEditorFactory)
