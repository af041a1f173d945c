/*
 * Defines the factory that hands the settings managers this editor.
 */
#include "ZELHXNMainEditorFactory.h"

#include "ZELHXNMainEditor.h"

ZEL_IMPLEMENT_HXN_EDITOR_FACTORY(ZELHXNMainEditorFactory, ZELHXNMainEditor, "ZELEditorManager2",
                                 "ZELUserSettingsManager")
