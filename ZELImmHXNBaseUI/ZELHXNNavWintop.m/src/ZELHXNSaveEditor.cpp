/*
 * Ties the editor's life cycle to one settings repository and one page. Each step opens the
 * repository by name through WithRepository and runs a single operation on it, while the page is
 * touched by BuildEditor and RefreshEditor alone.
 */
#include "ZELHXNSaveEditor.h"

#include "ZELHXNEditorRepositories.h"
#include "ZELHXNSaveDlg.h"
#include "ZELMetaClass.h"

namespace {

constexpr const char* kRepository = "HXNPropagate";

} // namespace

ZEL_IMPLEMENT_COMPONENT(ZELHXNSaveEditor, ZELEditor, "ZELImmHXNBaseUI")

ZELHXNSaveEditor::ZELHXNSaveEditor() {
    WithRepository(kRepository, [](ZELSysSettingRepository& r) { r.Commit(0); });
}

ZELHXNSaveEditor::~ZELHXNSaveEditor() {
    page_ = nullptr;
}

void ZELHXNSaveEditor::BuildEditor(ZELDialog* parent) {
    if (!parent) return;
    page_ = new ZELHXNSaveDlg(parent, "SettingSaveDlg");
    page_->Build();
}

void ZELHXNSaveEditor::RefreshEditor() {
    if (page_) page_->ReadSettings();
}

void ZELHXNSaveEditor::ResetEditorToAdminValues() {
    // The page is not reread here; it shows the reset values after a RefreshEditor.
    WithRepository(kRepository, [](ZELSysSettingRepository& r) { r.ResetToAdminValues(nullptr, 0); });
}

void ZELHXNSaveEditor::CommitEditor() {
    WithRepository(kRepository, [](ZELSysSettingRepository& r) { r.SaveRepository(nullptr); });
}

void ZELHXNSaveEditor::CancelEditor() {
    WithRepository(kRepository, RollbackAndMark);
}
