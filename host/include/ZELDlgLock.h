#pragma once
// A padlock beside the widget that edits one setting. It shows whether the setting is locked (asking the
// setting's repository each time), makes its associated widgets insensitive while it is, and lets an
// administrator toggle the lock; a toggle that the repository refuses (a user session) changes nothing.
#include "ZELDialog.h"
#include "ZELSettingInfo.h"

#include <utility>
#include <vector>

class ZEL_EXPORT ZELDlgLock : public ZELDialog {
public:
    ZELDlgLock(ZELDialog* parent, const ZELString& name, const ZELSettingInfo& info, unsigned long style);
    ~ZELDlgLock() override;

    // The widget becomes insensitive now if the setting is locked, and follows later toggles of the lock.
    void AddAssociatedDialog(ZELDialog* widget);
    // ZELDlgInsensitive while the setting is locked, else ZELDlgSensitive.
    HRESULT GetAssociatedDialogSensitivity(unsigned long& sensitivity) const;

    // 1 while the setting is locked.
    int IsLocked() const;
    const ZELSettingInfo& GetSettingInfo() const { return info_; }
    // Whether the widget is one of its associated widgets, still alive.
    bool IsAssociatedDialog(const ZELDialog* widget) const;
    // Locks an unlocked setting and unlocks a locked one; on success the associated widgets follow and the
    // modify notification is sent. The repository's status is answered (negative: nothing changed).
    HRESULT ToggleLock();

    // Sent after the person changed the lock.
    ZELNotification* GetChkBtnModifyNotification() { return &modify_; }

private:
    void ApplyToAssociated() const;

    ZELSettingInfo info_;
    // Each widget with the serial number the toolkit gave it, so that a widget destroyed meanwhile is
    // skipped.
    std::vector<std::pair<ZELDialog*, unsigned long>> associated_;
    ZELNotification modify_{"LockModify"};
};
