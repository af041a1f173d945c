/*
 * Offers a session's preference values through an HRESULT interface. A read or write checks its
 * arguments, notes the use of the key, then works on implementation_.state inside
 * ReportingStoreErrors. The note comes before the state is asked, so uses that fail are counted
 * too, but calls with bad arguments are not. The repositories belong to the session, and callers
 * get pointers into it.
 */
#include "ZELSysPreferenceRepository.h"

#include "KeyUses.h"
#include "SettingSession.h"

#include <cstring>

using standin::settings::ReportingStoreErrors;
using standin::settings::SettingSession;
using standin::settings::SettingValue;
using standin::settings::TheSettingSession;

namespace {

using Use = zelrecords::KeyUse;

void Note(const ZELString& repository, Use::Kind kind, const char* key) {
    standin::settings::TheKeyUses().Note(Use::Store::Preference, kind, repository.Str().c_str(), key);
}

} // namespace

ZELSysPreferenceRepository* ZELSysPreferenceRepository::GetPreferenceRepository(const char* name) {
    SettingSession& session = TheSettingSession();
    // Offers is asked first, so that Preference is not reached for a name that the session does
    // not offer.
    return session.Offers(standin::settings::RepositoryKind::Preference, name)
               ? &session.Preference(name).repository
               : nullptr;
}

int ZELSysPreferenceRepository::IsPresent(const char* key, const char* typeName) {
    if (!key || !typeName) return 0;
    Note(GetName(), Use::Kind::Read, key);
    const HRESULT present = ReportingStoreErrors([&]() -> HRESULT {
        const SettingValue value = implementation_.state.Read(key);
        // The bool becomes 1 or 0 as an HRESULT. Type names other than these two count as not
        // present, whatever the key holds.
        if (std::strcmp(typeName, "int") == 0) return std::holds_alternative<int>(value);
        if (std::strcmp(typeName, "ZELUnicodeString") == 0) return std::holds_alternative<std::string>(value);
        return 0;
    });
    // A failure code is negative, so a store that cannot be read also answers 0.
    return present > 0 ? 1 : 0;
}

HRESULT ZELSysPreferenceRepository::ReadPreference(const char* key, int* values, int count) {
    // A longer array is accepted, but only its first element is filled; a write takes exactly one
    // value.
    if (!key || !values || count < 1) return E_INVALIDARG;
    Note(GetName(), Use::Kind::Read, key);
    return ReportingStoreErrors(
        [&] { return standin::settings::ReadInteger(implementation_.state.Read(key), values[0]); });
}

HRESULT ZELSysPreferenceRepository::ReadPreference(const char* key, ZELUnicodeString* value) {
    if (!value) return E_INVALIDARG;
    *value = ZELUnicodeString();
    // Checked after the output is cleared, so a null key also leaves an empty text and not the
    // caller's old one.
    if (!key) return E_INVALIDARG;
    Note(GetName(), Use::Kind::Read, key);
    std::string text;
    const HRESULT result = ReportingStoreErrors(
        [&] { return standin::settings::ReadText(implementation_.state.Read(key), text); });
    if (result == 1) *value = ZELUnicodeString(text);
    return result;
}

HRESULT ZELSysPreferenceRepository::WritePreference(const char* key, const int* values, int count) {
    if (!key || !values || count != 1) return E_INVALIDARG;
    Note(GetName(), Use::Kind::Write, key);
    return ReportingStoreErrors(
        [&] { return implementation_.state.Write(key, values[0]) ? 1 : E_INVALIDARG; });
}

HRESULT ZELSysPreferenceRepository::WritePreference(const char* key, const ZELUnicodeString* value) {
    if (!key || !value) return E_INVALIDARG;
    Note(GetName(), Use::Kind::Write, key);
    return ReportingStoreErrors(
        [&] { return implementation_.state.Write(key, value->ConvertToUTF8()) ? 1 : E_INVALIDARG; });
}

HRESULT ZELSysPreferenceRepository::SaveRepository(const char* fileName) {
    // A file name is refused before the state is touched, so the unsaved changes stay as they
    // were.
    if (fileName) return E_INVALIDARG;
    return standin::settings::ReportingFailedSave(GetName().Str(), [&] { implementation_.state.Save(); });
}

const ZELString& ZELSysPreferenceRepository::GetName() const {
    return implementation_.state.Name();
}
