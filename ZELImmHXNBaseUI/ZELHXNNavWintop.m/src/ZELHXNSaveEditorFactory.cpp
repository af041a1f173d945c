/*
 * Generates the save editor's factory by macro, naming three managers.
 */
#include "ZELHXNSaveEditorFactory.h"

#include "ZELHXNSaveEditor.h"

ZEL_IMPLEMENT_HXN_EDITOR_FACTORY(ZELHXNSaveEditorFactory, ZELHXNSaveEditor, "ZELEditorManager",
                                 "ZELEditorManager2", "ZELUserSettingsManager")
