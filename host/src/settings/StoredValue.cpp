/*
 * Looks into a stored value with get_if, so that an unset value or one of the other kind is
 * answered with E_FAIL, or passes as storable, instead of throwing.
 */
#include "StoredValue.h"

#include "ZELUnicodeString.h"

namespace standin::settings {

HRESULT ReadInteger(const SettingValue& value, int& out) {
    const int* number = std::get_if<int>(&value);
    if (!number) return E_FAIL;
    out = *number;
    return 1;
}

HRESULT ReadText(const SettingValue& value, std::string& out) {
    const std::string* text = std::get_if<std::string>(&value);
    if (!text) return E_FAIL;
    out = *text;
    return 1;
}

bool Storable(const SettingValue& value) {
    const std::string* text = std::get_if<std::string>(&value);
    return !text || ZELUnicodeString::IsValidUTF8(*text);
}

} // namespace standin::settings
