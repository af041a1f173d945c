/*
 * Offers a session's settings, with their locks and transactions, through an HRESULT interface.
 * Calls check their arguments and pass to implementation_.state inside a reporting wrapper, and
 * those on a single key note its use first. The ZELUnicodeString overloads convert and hand over
 * to the ZELString ones, so that a use is noted once. Lock and Unlock share ChangeLock, which also
 * asks for an administrator session.
 */
#include "ZELSysSettingRepository.h"

#include "KeyUses.h"
#include "SettingSession.h"

using standin::settings::ReportingStoreErrors;
using standin::settings::SettingSession;
using standin::settings::TheSettingSession;

namespace {

using Use = zelrecords::KeyUse;

void Note(const ZELString& repository, Use::Kind kind, const char* key) {
    standin::settings::TheKeyUses().Note(Use::Store::Setting, kind, repository.Str().c_str(), key);
}

// Locks change only in an administrator session; a user session is refused and nothing changes.
template <class Change> HRESULT ChangeLock(const ZELString& repository, const char* key, Change&& change) {
    // A null key is refused before the note, which needs a key to record.
    if (!key) return E_INVALIDARG;
    Note(repository, Use::Kind::Lock, key);
    // Tested after the note, so an attempt refused in a user session is still counted as a use.
    if (!TheSettingSession().AdminMode()) return E_FAIL;
    return ReportingStoreErrors(change);
}

} // namespace

ZELSysSettingRepository* ZELSysSettingRepository::GetRepository(const char* name, int /*flags*/) {
    SettingSession& session = TheSettingSession();
    // The pointer leads into the session's own entry for the name, the same entry whose
    // transactional view ZELSettingRepository::GetRepository gives out.
    return session.Offers(standin::settings::RepositoryKind::Setting, name) ? &session.Setting(name).system
                                                                            : nullptr;
}

HRESULT ZELSysSettingRepository::ReadAttr(const char* key, int* values, int count) {
    // Only values[0] is filled, however large count is, and it stays untouched when the key holds
    // no integer.
    if (!key || !values || count < 1) return E_INVALIDARG;
    Note(GetName(), Use::Kind::Read, key);
    return ReportingStoreErrors(
        [&] { return standin::settings::ReadInteger(implementation_.state.Read(key), values[0]); });
}

HRESULT ZELSysSettingRepository::ReadAttr(const char* key, ZELUnicodeString* value) {
    if (!value) return E_INVALIDARG;
    ZELString text;
    // The overload called checks the key and notes the use. On failure it leaves text empty, so
    // the caller's value becomes empty too.
    const HRESULT result = ReadAttr(key, &text);
    *value = text.ToUnicode();
    return result;
}

HRESULT ZELSysSettingRepository::ReadAttr(const char* key, ZELString* value) {
    if (!value) return E_INVALIDARG;
    *value = ZELString();
    if (!key) return E_INVALIDARG;
    Note(GetName(), Use::Kind::Read, key);
    std::string text;
    const HRESULT result = ReportingStoreErrors(
        [&] { return standin::settings::ReadText(implementation_.state.Read(key), text); });
    // Only 1 means that a text was found; with other results the caller keeps the empty string set
    // above.
    if (result == 1) *value = ZELString(std::move(text));
    return result;
}

HRESULT ZELSysSettingRepository::WriteAttr(const char* key, const int* values, int count) {
    if (!key || !values || count != 1) return E_INVALIDARG;
    // Recorded before the write is tried, so the state knows of the call even when the write is
    // then refused.
    implementation_.state.NoteReceivedWrite(key);
    Note(GetName(), Use::Kind::Write, key);
    return ReportingStoreErrors([&] { return implementation_.state.Write(key, values[0]); });
}

HRESULT ZELSysSettingRepository::WriteAttr(const char* key, const ZELUnicodeString* value) {
    if (!value) return E_INVALIDARG;
    const ZELString text = ZELString::FromUnicode(*value);
    // The key is left to this overload to check, and NoteReceivedWrite and Note run there once.
    return WriteAttr(key, &text);
}

HRESULT ZELSysSettingRepository::WriteAttr(const char* key, const ZELString* value) {
    if (!key || !value) return E_INVALIDARG;
    implementation_.state.NoteReceivedWrite(key);
    Note(GetName(), Use::Kind::Write, key);
    return ReportingStoreErrors([&] { return implementation_.state.Write(key, value->Str()); });
}

HRESULT ZELSysSettingRepository::GetInfo(const char* key, ZELSettingInfo* info, int /*flags*/) {
    if (!key || !info) return E_INVALIDARG;
    Note(GetName(), Use::Kind::Info, key);
    return ReportingStoreErrors([&] {
        // The flag comes from Saved and not from Read, so it does not speak for the value that a
        // read gives now. The fields are filled one by one: when Locked throws, the flag is
        // already set, so info counts only when the call succeeds.
        info->flag = standin::settings::IsSet(implementation_.state.Saved(key)) ? 1 : 0;
        info->locked = implementation_.state.Locked(key) ? 1 : 0;
        info->repository = implementation_.state.Name();
        info->key = ZELString(key);
    });
}

HRESULT ZELSysSettingRepository::MapLock(const ZELSettingInfo& info, ZELUnicodeString& text) {
    text = ZELUnicodeString(info.locked ? "Locked" : "Unlocked");
    return S_OK;
}

HRESULT ZELSysSettingRepository::Lock(const char* key) {
    return ChangeLock(GetName(), key, [&] { implementation_.state.Lock(key); });
}

HRESULT ZELSysSettingRepository::Unlock(const char* key) {
    return ChangeLock(GetName(), key, [&] { implementation_.state.Unlock(key); });
}

HRESULT ZELSysSettingRepository::Commit(int /*flags*/) {
    return ReportingStoreErrors([&] { implementation_.state.Commit(); });
}

HRESULT ZELSysSettingRepository::Rollback() {
    return ReportingStoreErrors([&] { implementation_.state.Rollback(); });
}

HRESULT ZELSysSettingRepository::SaveRepository(const char* fileName) {
    // Repositories persist only in the session's store.
    if (fileName) return E_INVALIDARG;
    return standin::settings::ReportingFailedSave(GetName().Str(), [&] { implementation_.state.Save(); });
}

HRESULT ZELSysSettingRepository::ResetToAdminValues(const char** keys, int count) {
    // count matters only when there is a list: with null keys it is ignored, even when negative.
    if (keys && count < 0) return E_INVALIDARG;
    return ReportingStoreErrors([&] {
        // A null list and an empty one are passed on as different requests: null keys give
        // nullptr, while a count of 0 gives a list without entries.
        if (!keys) return implementation_.state.ResetToAdminValues(nullptr);
        std::vector<std::string> listed;
        // Null entries are skipped: the keys "a", null, "b" with a count of 3 give a list of two.
        for (int i = 0; i < count; ++i)
            if (keys[i]) listed.emplace_back(keys[i]);
        implementation_.state.ResetToAdminValues(&listed);
    });
}

const ZELString& ZELSysSettingRepository::GetName() const {
    return implementation_.state.Name();
}
