#include "ZELSysSettingRepository.h"

#include "SettingSession.h"

using zelsettings::ReportingStoreErrors;
using zelsettings::SettingSession;
using zelsettings::Value;

ZELSysSettingRepository* ZELSysSettingRepository::GetRepository(const char* name, int /*flags*/) {
    if (!name || !*name) return nullptr;
    SettingSession& session = SettingSession::Instance();
    if (!session.Ready() || session.IsRemoved(zelsettings::RepositoryKind::Setting, name)) return nullptr;
    return &session.Setting(name).system;
}

HRESULT ZELSysSettingRepository::ReadAttr(const char* key, int* values, int count) {
    if (!key || !values || count < 1) return E_INVALIDARG;
    return ReportingStoreErrors([&]() -> HRESULT {
        const Value value = state_.Read(key);
        if (!std::holds_alternative<int>(value)) return E_FAIL;
        values[0] = std::get<int>(value);
        return 1;
    });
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
    return ReportingStoreErrors([&]() -> HRESULT {
        const Value stored = state_.Read(key);
        if (!std::holds_alternative<std::string>(stored)) return E_FAIL;
        *value = ZELString(std::get<std::string>(stored));
        return 1;
    });
}

HRESULT ZELSysSettingRepository::WriteAttr(const char* key, const int* values, int count) {
    if (!key || !values || count != 1) return E_INVALIDARG;
    return ReportingStoreErrors([&] { return state_.Write(key, values[0]); });
}

HRESULT ZELSysSettingRepository::WriteAttr(const char* key, const ZELUnicodeString* value) {
    if (!value) return E_INVALIDARG;
    const ZELString text = ZELString::FromUnicode(*value);
    return WriteAttr(key, &text);
}

HRESULT ZELSysSettingRepository::WriteAttr(const char* key, const ZELString* value) {
    if (!key || !value) return E_INVALIDARG;
    return ReportingStoreErrors([&] { return state_.Write(key, value->Str()); });
}

HRESULT ZELSysSettingRepository::GetInfo(const char* key, ZELSettingInfo* info, int /*flags*/) {
    if (!key || !info) return E_INVALIDARG;
    return ReportingStoreErrors([&] {
        info->flag = zelsettings::IsSet(state_.Read(key)) ? 1 : 0;
        info->locked = state_.Locked(key) ? 1 : 0;
        info->repository = state_.Name();
        info->key = ZELString(key);
        return S_OK;
    });
}

HRESULT ZELSysSettingRepository::MapLock(const ZELSettingInfo& info, ZELUnicodeString& text) {
    text = ZELUnicodeString(info.locked ? "Locked" : "Unlocked");
    return S_OK;
}

HRESULT ZELSysSettingRepository::Lock(const char* key) {
    if (!key) return E_INVALIDARG;
    if (!SettingSession::Instance().AdminMode()) return E_FAIL;
    return ReportingStoreErrors([&] {
        state_.Lock(key);
        return S_OK;
    });
}

HRESULT ZELSysSettingRepository::Unlock(const char* key) {
    if (!key) return E_INVALIDARG;
    if (!SettingSession::Instance().AdminMode()) return E_FAIL;
    return ReportingStoreErrors([&] {
        state_.Unlock(key);
        return S_OK;
    });
}

HRESULT ZELSysSettingRepository::Commit(int /*flags*/) {
    return ReportingStoreErrors([&] {
        state_.Commit();
        return S_OK;
    });
}

HRESULT ZELSysSettingRepository::Rollback() {
    return ReportingStoreErrors([&] {
        state_.Rollback();
        return S_OK;
    });
}

HRESULT ZELSysSettingRepository::SaveRepository(const char* fileName) {
    // Repositories persist only in the session's store.
    if (fileName) return E_INVALIDARG;
    return ReportingStoreErrors([&] {
        state_.Save();
        return S_OK;
    });
}

HRESULT ZELSysSettingRepository::ResetToAdminValues(const char** keys, int count) {
    if (keys && count < 0) return E_INVALIDARG;
    return ReportingStoreErrors([&] {
        if (!keys) {
            state_.ResetToAdminValues(nullptr);
        } else {
            std::vector<std::string> listed;
            for (int i = 0; i < count; ++i)
                if (keys[i]) listed.emplace_back(keys[i]);
            state_.ResetToAdminValues(&listed);
        }
        return S_OK;
    });
}

const ZELString& ZELSysSettingRepository::GetName() const {
    return state_.Name();
}
