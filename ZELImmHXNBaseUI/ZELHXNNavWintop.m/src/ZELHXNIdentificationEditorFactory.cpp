/*
 * Implements through a macro the factory that offers ZELHXNIdentificationEditor to three manager
 * classes.
 */
#include "ZELHXNIdentificationEditorFactory.h"

#include "ZELHXNIdentificationEditor.h"

ZEL_IMPLEMENT_HXN_EDITOR_FACTORY(ZELHXNIdentificationEditorFactory, ZELHXNIdentificationEditor,
                                 "ZELEditorManager", "ZELEditorManager2", "ZELUserSettingsManager")
