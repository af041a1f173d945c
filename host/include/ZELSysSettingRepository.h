#pragma once
// A named, persistent setting repository of typed attributes, each with an administrator value and lock.
//
// Writes land in the working copy at once. Commit(0) marks the working copy; Rollback() returns it to the
// last mark (or to the state it was loaded in). SaveRepository persists the working copy as it stands,
// writing only the keys whose value changed since the repository was last loaded or saved (a key without a
// value of the user's that was written with the value it inherits stays without one); afterwards every key
// written reads what the store holds. Repositories belong to the host: callers look them up by name at each
// use and never free them.
//
// In a user session a locked key reads its administrator value, and a key the user has not set falls back
// to the administrator value. In an administrator session the session's own values are the administrator's.
#include "ZELSettingInfo.h"
#include "ZELUnicodeString.h"

class ZEL_EXPORT ZELSysSettingRepository {
public:
    // The host's own record behind a repository, opaque here: only the host makes repositories.
    class Implementation;

    // The repository of that name (created empty on first use), or null when the host has none of it.
    static ZELSysSettingRepository* GetRepository(const char* name, int flags = 0);

    // Number of values read (1 for one integer), or a negative status when the key holds none.
    HRESULT ReadAttr(const char* key, int* values, int count = 1);
    // 1 when read; otherwise the string is left empty and the result is negative.
    HRESULT ReadAttr(const char* key, ZELUnicodeString* value);
    HRESULT ReadAttr(const char* key, ZELString* value);

    // Negative, and the working copy unchanged, when the key is locked in a user session or the text is not
    // UTF-8.
    HRESULT WriteAttr(const char* key, const int* values, int count = 1);
    HRESULT WriteAttr(const char* key, const ZELUnicodeString* value);
    HRESULT WriteAttr(const char* key, const ZELString* value);

    HRESULT GetInfo(const char* key, ZELSettingInfo* info, int flags = 0);
    // "Locked" or "Unlocked".
    static HRESULT MapLock(const ZELSettingInfo& info, ZELUnicodeString& text);
    // Administrator session only; a user session changes nothing and gets a negative status.
    HRESULT Lock(const char* key);
    HRESULT Unlock(const char* key);

    HRESULT Commit(int flags = 0);
    HRESULT Rollback();
    HRESULT SaveRepository(const char* fileName = nullptr);
    // Every key back to its administrator value; a key without one becomes unset.
    HRESULT ResetToAdminValues(const char** keys = nullptr, int count = 0);

    const ZELString& GetName() const;

protected:
    explicit ZELSysSettingRepository(Implementation& implementation) : implementation_(implementation) {}

private:
    Implementation& implementation_;
};
