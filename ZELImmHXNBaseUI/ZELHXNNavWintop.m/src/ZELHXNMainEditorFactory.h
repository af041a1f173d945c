#pragma once
// The factory of the open settings editor ZELHXNMainEditor: an extension of ZELEditorManager2 and
// ZELUserSettingsManager only, which answer its interface through it.
#include "ZELHXNEditorFactoryMacros.h"

ZEL_DECLARE_HXN_EDITOR_FACTORY(ZELHXNMainEditorFactory)
