#include "ZELHXNSaveEditor.h"

#include "ZELHXNEditorRepositories.h"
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

// The save page ("SettingSaveDlg") is created and built here once it exists.
void ZELHXNSaveEditor::BuildEditor(ZELDialog*) {}

// The save page reads its settings here once it exists.
void ZELHXNSaveEditor::RefreshEditor() {}

void ZELHXNSaveEditor::ResetEditorToAdminValues() {
    WithRepository(kRepository, [](ZELSysSettingRepository& r) { r.ResetToAdminValues(nullptr, 0); });
}

void ZELHXNSaveEditor::CommitEditor() {
    WithRepository(kRepository, [](ZELSysSettingRepository& r) { r.SaveRepository(nullptr); });
}

void ZELHXNSaveEditor::CancelEditor() {
    WithRepository(kRepository, RollbackAndMark);
}
