#include "ZELHXNMainEditor.h"

#include "ZELHXNEditorRepositories.h"
#include "ZELHXNMainOpenOptionsDlg.h"
#include "ZELHXNOpenSettings.h"
#include "ZELMetaClass.h"
#include "ZELSettingRepository.h"

ZEL_IMPLEMENT_COMPONENT(ZELHXNMainEditor, ZELEditor, "ZELImmHXNBaseUI")

ZELHXNMainEditor::ZELHXNMainEditor() = default;

ZELHXNMainEditor::~ZELHXNMainEditor() {
    page_ = nullptr;
}

void ZELHXNMainEditor::BuildEditor(ZELDialog* parent) {
    if (!parent) return;
    page_ = new ZELHXNMainOpenOptionsDlg(parent, "JR4HXNNOpenSettingDlg");
    page_->Build();
}

void ZELHXNMainEditor::RefreshEditor() {
    if (page_) page_->ReadSettings();
}

void ZELHXNMainEditor::ResetEditorToAdminValues() {
    WithRepository(kOpenRepository, [](ZELSysSettingRepository& r) { r.ResetToAdminValues(nullptr, 0); });
}

// The page wrote every change into the working copy: mark it, then make it permanent.
void ZELHXNMainEditor::CommitEditor() {
    WithRepository(kOpenRepository, [](ZELSysSettingRepository& r) {
        r.Commit(0);
        r.SaveRepository(nullptr);
    });
}

// Through the transactional view; the running editability configuration the page applied stays.
void ZELHXNMainEditor::CancelEditor() {
    if (ZELSettingRepository* repository =
            ZELSettingRepository::GetRepository(kOpenRepository, 0, 1, nullptr))
        RollbackAndMark(*repository);
}

void ZELHXNMainEditor::CloseWindowFromEditor() {}
