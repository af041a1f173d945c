#pragma once
// A named preference repository: typed values without administrator levels, persisted by SaveRepository.
#include "ZELString.h"
#include "ZELUnicodeString.h"

class ZEL_EXPORT ZELSysPreferenceRepository {
public:
    // The host's own record behind a repository, opaque here: only the host makes repositories.
    class Implementation;

    static ZELSysPreferenceRepository* GetPreferenceRepository(const char* name);

    // Non-zero when the key exists with that value type: "int" or "ZELUnicodeString".
    int IsPresent(const char* key, const char* typeName);
    HRESULT ReadPreference(const char* key, int* values, int count = 1);
    HRESULT ReadPreference(const char* key, ZELUnicodeString* value);
    HRESULT WritePreference(const char* key, const int* values, int count = 1);
    // 1 on success; negative, and nothing changed, when the text is not UTF-8.
    HRESULT WritePreference(const char* key, const ZELUnicodeString* value);
    HRESULT SaveRepository(const char* fileName = nullptr);

    const ZELString& GetName() const;

private:
    explicit ZELSysPreferenceRepository(Implementation& implementation) : implementation_(implementation) {}
    Implementation& implementation_;
};
