#pragma once
// A settings editor of the host's options dialog: builds its page inside a frame the host gives, refreshes
// it from the stored settings, and commits, cancels or resets the settings. The defaults suit an editor
// without page, properties, sub-editors or undo.
#include "ZELEventSubscriber.h"
#include "ZELListVal.h"
#include "ZELString.h"
#include "ZELUnicodeString.h"

class ZELDialog;

class ZEL_EXPORT ZELEditor : public ZELEventSubscriber {
    ZEL_DECLARE_METAOBJECT()
    ZELEditor();
    ~ZELEditor() override;

    // Builds the page inside parent; default: nothing to build.
    virtual void BuildEditor(ZELDialog* parent);
    // Builds this editor, then each sub-editor, inside parent.
    virtual void BuildMultiEditors(ZELDialog* parent);
    // Asks the host to close the window that shows the editor.
    virtual void CloseWindowFromEditor();
    // The title the host shows; default: the class name.
    virtual void GetEditorTitle(ZELUnicodeString& title) const;
    // Appends the editors shown inside this one and answers how many it appended; default: none.
    virtual int GetSubEditors(ZELListVal<ZELEditor*>& subEditors) const;
    // Default: the editor has no properties, so every name fails with E_INVALIDARG.
    virtual HRESULT SetPropertyValue(const ZELString& property, const ZELUnicodeString& value);
    // Shows the stored settings in the page; default: nothing shown.
    virtual void RefreshEditor();
    // Puts the settings back to the administrator values; default: nothing to reset.
    virtual void ResetEditorToAdminValues();
    // The host's OK: default CommitModification.
    virtual void CommitEditor();
    virtual HRESULT CommitModification();
    // The host's Cancel: default CancelModification.
    virtual void CancelEditor();
    virtual HRESULT CancelModification();
    // Whether the host repaints after a commit; default 1.
    virtual int OKToRepaintOnCommit() const;
    // Whether property values apply on OK rather than as they change; default 1.
    virtual int ValuePropertyOnOK() const;
    // Takes the objects to edit from the host's selection; default: takes nothing (S_FALSE).
    virtual HRESULT ExtractFromSelection(ZELBaseUnknown* selection);
    // Whether the editor accepts document; default 0.
    virtual int QueryAcceptDocument(ZELBaseUnknown* document) const;
    // The size the host gives the editor, in pixels; default: the page sizes itself, the size is ignored.
    virtual void SetEditorSize(int width, int height);
    // The undo record of the last modification, with a reference for the caller; default: none (null).
    virtual ZELBaseUnknown* GetUndoFromEditor();
    // S_OK when the values may be committed, else a failure and message says why; default: S_OK.
    virtual HRESULT CheckPropertyValues(ZELUnicodeString& message) const;
};
