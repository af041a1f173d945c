#include "ZELDlgLock.h"

#include "ZELSysSettingRepository.h"
#include "dialog/DialogToolkit.h"

ZELDlgLock::ZELDlgLock(ZELDialog* parent, const ZELString& name, const ZELSettingInfo& info,
                       unsigned long style)
    : ZELDialog(parent, name, style), info_(info) {}

ZELDlgLock::~ZELDlgLock() = default;

void ZELDlgLock::AddAssociatedDialog(ZELDialog* widget) {
    if (!widget) return;
    associated_.emplace_back(widget, standin::dialog::TheDialogToolkit().SerialOf(widget));
    if (IsLocked()) widget->SetSensitivity(ZELDlgInsensitive);
}

bool ZELDlgLock::IsAssociatedDialog(const ZELDialog* widget) const {
    const standin::dialog::DialogToolkit& toolkit = standin::dialog::TheDialogToolkit();
    for (const auto& [associated, serial] : associated_)
        if (associated == widget && toolkit.IsAlive(associated, serial)) return true;
    return false;
}

HRESULT ZELDlgLock::GetAssociatedDialogSensitivity(unsigned long& sensitivity) const {
    sensitivity = IsLocked() ? ZELDlgInsensitive : ZELDlgSensitive;
    return S_OK;
}

int ZELDlgLock::IsLocked() const {
    // The repository knows the lock as it is now; the information given at creation may be stale.
    if (ZELSysSettingRepository* repository = ZELSysSettingRepository::GetRepository(info_.repository, 0)) {
        ZELSettingInfo current;
        // When the query fails, the state given at creation is the fallback.
        if (repository->GetInfo(info_.key, &current, 0) >= 0) return current.locked ? 1 : 0;
    }
    return info_.locked ? 1 : 0;
}

HRESULT ZELDlgLock::ToggleLock() {
    ZELSysSettingRepository* repository = ZELSysSettingRepository::GetRepository(info_.repository, 0);
    if (!repository) return E_FAIL;
    // The direction follows the current state, not the one given at creation. If the repository
    // refuses, the widgets stay as they are and no notification goes out.
    const HRESULT result = IsLocked() ? repository->Unlock(info_.key) : repository->Lock(info_.key);
    if (ZEL_FAILED(result)) return result;
    // Reads the lock again after the change; it precedes the notification so that receivers find
    // the widgets already updated.
    ApplyToAssociated();
    SendNotification(&modify_);
    return result;
}

void ZELDlgLock::ApplyToAssociated() const {
    const unsigned long sensitivity = IsLocked() ? ZELDlgInsensitive : ZELDlgSensitive;
    const standin::dialog::DialogToolkit& toolkit = standin::dialog::TheDialogToolkit();
    for (const auto& [widget, serial] : associated_)
        if (toolkit.IsAlive(widget, serial)) widget->SetSensitivity(sensitivity);
}
