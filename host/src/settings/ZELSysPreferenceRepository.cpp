#include "ZELSysPreferenceRepository.h"

#include "SettingSession.h"

#include <cstring>

using zelsettings::ReportingStoreErrors;
using zelsettings::SettingSession;
using zelsettings::Value;

ZELSysPreferenceRepository* ZELSysPreferenceRepository::GetPreferenceRepository(const char* name) {
    SettingSession& session = SettingSession::Instance();
    return session.Offers(zelsettings::RepositoryKind::Preference, name)
               ? &session.Preference(name).repository
               : nullptr;
}

int ZELSysPreferenceRepository::IsPresent(const char* key, const char* typeName) {
    if (!key || !typeName) return 0;
    const HRESULT present = ReportingStoreErrors([&]() -> HRESULT {
        const Value value = state_.Read(key);
        if (std::strcmp(typeName, "int") == 0) return std::holds_alternative<int>(value);
        if (std::strcmp(typeName, "ZELUnicodeString") == 0) return std::holds_alternative<std::string>(value);
        return 0;
    });
    return present > 0 ? 1 : 0;
}

HRESULT ZELSysPreferenceRepository::ReadPreference(const char* key, int* values, int count) {
    if (!key || !values || count < 1) return E_INVALIDARG;
    return ReportingStoreErrors([&] { return zelsettings::ReadInteger(state_.Read(key), values[0]); });
}

HRESULT ZELSysPreferenceRepository::ReadPreference(const char* key, ZELUnicodeString* value) {
    if (!value) return E_INVALIDARG;
    *value = ZELUnicodeString();
    if (!key) return E_INVALIDARG;
    std::string text;
    const HRESULT result =
        ReportingStoreErrors([&] { return zelsettings::ReadText(state_.Read(key), text); });
    if (result == 1) *value = ZELUnicodeString(text);
    return result;
}

HRESULT ZELSysPreferenceRepository::WritePreference(const char* key, const int* values, int count) {
    if (!key || !values || count != 1) return E_INVALIDARG;
    return ReportingStoreErrors([&] {
        state_.Write(key, values[0]);
        return HRESULT{1};
    });
}

HRESULT ZELSysPreferenceRepository::WritePreference(const char* key, const ZELUnicodeString* value) {
    if (!key || !value) return E_INVALIDARG;
    return ReportingStoreErrors([&] {
        state_.Write(key, value->ConvertToUTF8());
        return HRESULT{1};
    });
}

HRESULT ZELSysPreferenceRepository::SaveRepository(const char* fileName) {
    if (fileName) return E_INVALIDARG;
    return ReportingStoreErrors([&] { state_.Save(); });
}

const ZELString& ZELSysPreferenceRepository::GetName() const {
    return state_.Name();
}
