#pragma once
// The open settings editor: drives the open options page and the repository "JR4HXNNOpen". The page
// writes each change at once; the editor marks and saves on commit and returns to the last mark on cancel.
#include "ZELEditor.h"

class ZELHXNMainOpenOptionsDlg;

class ZELHXNMainEditor : public ZELEditor {
    ZEL_DECLARE_METAOBJECT()
    ZELHXNMainEditor();
    ~ZELHXNMainEditor() override;

    void BuildEditor(ZELDialog* parent) override;
    void RefreshEditor() override;
    void ResetEditorToAdminValues() override;
    void CommitEditor() override;
    void CancelEditor() override;
    // The open editor never closes its window.
    void CloseWindowFromEditor() override;

private:
    // The newest page built; it belongs to the parent's dialog tree.
    ZELHXNMainOpenOptionsDlg* page_ = nullptr;
};
