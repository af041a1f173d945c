#pragma once
// The save settings editor: drives the save page and the repository "HXNPropagate", which it marks at
// construction, saves on commit and returns to the mark on cancel.
#include "ZELEditor.h"

class ZELHXNSaveDlg;

class ZELHXNSaveEditor : public ZELEditor {
    ZEL_DECLARE_METAOBJECT()
    ZELHXNSaveEditor();
    ~ZELHXNSaveEditor() override;

    void BuildEditor(ZELDialog* parent) override;
    void RefreshEditor() override;
    void ResetEditorToAdminValues() override;
    void CommitEditor() override;
    void CancelEditor() override;

private:
    // The newest page built; it belongs to the parent's dialog tree.
    ZELHXNSaveDlg* page_ = nullptr;
};
