#pragma once
// The factory of the identification settings editor ZELHXNIdentificationEditor: an extension of
// ZELEditorManager, ZELEditorManager2 and ZELUserSettingsManager, which answer its interface through it.
#include "ZELHXNEditorFactoryMacros.h"

ZEL_DECLARE_HXN_EDITOR_FACTORY(ZELHXNIdentificationEditorFactory)
