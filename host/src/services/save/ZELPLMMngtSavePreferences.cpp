/*
 * Reads and writes save preferences by index in the setting repository, where index 3 becomes the
 * key "SavePreference3". The number and the text of an index share that key. Writes answer E_FAIL
 * without a repository, while reads fall back to 0 or an empty text. No commit or save of the
 * repository happens here.
 */
#include "ZELPLMMngtSavePreferences.h"

#include "ZELSysSettingRepository.h"
#include "services/save/SavePreferenceStorage.h"

namespace {

using standin::services::SavePreferenceKey;

ZELSysSettingRepository* Storage() {
    return ZELSysSettingRepository::GetRepository(standin::services::kSavePreferenceRepository, 0);
}

} // namespace

int ZELPLMMngtSavePreferences::GetValue(int index) {
    int value = 0;
    ZELSysSettingRepository* storage = Storage();
    // Anything but exactly one value read answers 0, so a stored 0 and an absent preference look
    // the same to the caller.
    if (!storage || storage->ReadAttr(SavePreferenceKey(index).c_str(), &value, 1) != 1) return 0;
    return value;
}

HRESULT ZELPLMMngtSavePreferences::SetValue(int index, int value) {
    ZELSysSettingRepository* storage = Storage();
    return storage ? storage->WriteAttr(SavePreferenceKey(index).c_str(), &value, 1) : E_FAIL;
}

ZELUnicodeString ZELPLMMngtSavePreferences::GetStringValue(int index) {
    ZELUnicodeString value;
    if (ZELSysSettingRepository* storage = Storage())
        storage->ReadAttr(SavePreferenceKey(index).c_str(), &value);
    return value;
}

HRESULT ZELPLMMngtSavePreferences::SetStringValue(int index, const ZELUnicodeString& value) {
    ZELSysSettingRepository* storage = Storage();
    return storage ? storage->WriteAttr(SavePreferenceKey(index).c_str(), &value) : E_FAIL;
}
