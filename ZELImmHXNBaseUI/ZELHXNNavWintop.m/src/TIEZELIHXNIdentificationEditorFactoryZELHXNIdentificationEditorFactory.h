#pragma once
// The tied object through which ZELHXNIdentificationEditorFactory implements
// ZELIHXNIdentificationEditorFactory, and its creator.
#include "ZELHXNIdentificationEditorFactory.h"
#include "ZELIHXNIdentificationEditorFactory.h"

ZEL_DECLARE_TIE(ZELIGenericFactoryTie, ZELIHXNIdentificationEditorFactory, ZELHXNIdentificationEditorFactory)
