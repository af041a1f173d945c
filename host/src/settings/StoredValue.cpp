#include "StoredValue.h"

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

} // namespace standin::settings
