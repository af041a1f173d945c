#include "ZELSysSettingRepository.h"

#include "SettingSession.h"

using zelsettings::ReportingStoreErrors;
using zelsettings::SettingSession;

namespace {

// Locks change only in an administrator session; a user session is refused and nothing changes.
template <class Change> HRESULT ChangeLock(const char* key, Change&& change) {
    if (!key) return E_INVALIDARG;
    if (!SettingSession::Instance().AdminMode()) return E_FAIL;
    return ReportingStoreErrors(change);
}

} // namespace

ZELSysSettingRepository* ZELSysSettingRepository::GetRepository(const char* name, int /*flags*/) {
    SettingSession& session = SettingSession::Instance();
    return session.Offers(zelsettings::RepositoryKind::Setting, name) ? &session.Setting(name).system
                                                                      : nullptr;
}

HRESULT ZELSysSettingRepository::ReadAttr(const char* key, int* values, int count) {
    if (!key || !values || count < 1) return E_INVALIDARG;
    return ReportingStoreErrors([&] { return zelsettings::ReadInteger(state_.Read(key), values[0]); });
}

HRESULT ZELSysSettingRepository::ReadAttr(const char* key, ZELUnicodeString* value) {
    if (!value) return E_INVALIDARG;
    ZELString text;
    const HRESULT result = ReadAttr(key, &text);
    *value = text.ToUnicode();
    return result;
}

HRESULT ZELSysSettingRepository::ReadAttr(const char* key, ZELString* value) {
    if (!value) return E_INVALIDARG;
    *value = ZELString();
    if (!key) return E_INVALIDARG;
    std::string text;
    const HRESULT result =
        ReportingStoreErrors([&] { return zelsettings::ReadText(state_.Read(key), text); });
    if (result == 1) *value = ZELString(std::move(text));
    return result;
}

HRESULT ZELSysSettingRepository::WriteAttr(const char* key, const int* values, int count) {
    if (!key || !values || count != 1) return E_INVALIDARG;
    state_.NoteReceivedWrite(key);
    return ReportingStoreErrors([&] { return state_.Write(key, values[0]); });
}

HRESULT ZELSysSettingRepository::WriteAttr(const char* key, const ZELUnicodeString* value) {
    if (!value) return E_INVALIDARG;
    const ZELString text = ZELString::FromUnicode(*value);
    return WriteAttr(key, &text);
}

HRESULT ZELSysSettingRepository::WriteAttr(const char* key, const ZELString* value) {
    if (!key || !value) return E_INVALIDARG;
    state_.NoteReceivedWrite(key);
    return ReportingStoreErrors([&] { return state_.Write(key, value->Str()); });
}

HRESULT ZELSysSettingRepository::GetInfo(const char* key, ZELSettingInfo* info, int /*flags*/) {
    if (!key || !info) return E_INVALIDARG;
    return ReportingStoreErrors([&] {
        info->flag = zelsettings::IsSet(state_.Saved(key)) ? 1 : 0;
        info->locked = state_.Locked(key) ? 1 : 0;
        info->repository = state_.Name();
        info->key = ZELString(key);
    });
}

HRESULT ZELSysSettingRepository::MapLock(const ZELSettingInfo& info, ZELUnicodeString& text) {
    text = ZELUnicodeString(info.locked ? "Locked" : "Unlocked");
    return S_OK;
}

HRESULT ZELSysSettingRepository::Lock(const char* key) {
    return ChangeLock(key, [&] { state_.Lock(key); });
}

HRESULT ZELSysSettingRepository::Unlock(const char* key) {
    return ChangeLock(key, [&] { state_.Unlock(key); });
}

HRESULT ZELSysSettingRepository::Commit(int /*flags*/) {
    return ReportingStoreErrors([&] { state_.Commit(); });
}

HRESULT ZELSysSettingRepository::Rollback() {
    return ReportingStoreErrors([&] { state_.Rollback(); });
}

HRESULT ZELSysSettingRepository::SaveRepository(const char* fileName) {
    // Repositories persist only in the session's store.
    if (fileName) return E_INVALIDARG;
    return ReportingStoreErrors([&] { state_.Save(); });
}

HRESULT ZELSysSettingRepository::ResetToAdminValues(const char** keys, int count) {
    if (keys && count < 0) return E_INVALIDARG;
    return ReportingStoreErrors([&] {
        if (!keys) return state_.ResetToAdminValues(nullptr);
        std::vector<std::string> listed;
        for (int i = 0; i < count; ++i)
            if (keys[i]) listed.emplace_back(keys[i]);
        state_.ResetToAdminValues(&listed);
    });
}

const ZELString& ZELSysSettingRepository::GetName() const {
    return state_.Name();
}
