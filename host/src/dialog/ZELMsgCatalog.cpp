#include "ZELMsgCatalog.h"

#include "dialog/TextResources.h"

namespace {

// Replaces {1} … {count} by the parameters; other braces stay as they are.
ZELUnicodeString Substitute(const ZELUnicodeString& message, const ZELUnicodeString* params, int count) {
    // Without parameters the message is returned as it stands, "{1}" included.
    if (!params || count <= 0) return message;
    const std::u32string& chars = message.CodePoints();
    std::u32string result;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == U'{') {
            size_t end = i + 1;
            int number = 0;
            // Stops once number exceeds count, so a long run of digits does not keep growing it:
            // with count 2, "{123}" stops at 12 and is copied unchanged.
            while (end < chars.size() && chars[end] >= U'0' && chars[end] <= U'9' && number <= count)
                number = number * 10 + static_cast<int>(chars[end++] - U'0');
            // The test on end demands at least one digit, so "{}" stays, and "{0}" stays because
            // numbering starts at 1.
            if (end > i + 1 && end < chars.size() && chars[end] == U'}' && number >= 1 && number <= count) {
                // With A and B, "{2}-{1}" gives "B-A". Inserted text is not scanned again, so
                // braces inside a parameter survive.
                result += params[number - 1].CodePoints();
                i = end;
                continue;
            }
        }
        result += chars[i];
    }
    return ZELUnicodeString(std::move(result));
}

ZELUnicodeString Lookup(const ZELString& catalog, const ZELString& key, const ZELUnicodeString* params,
                        int count, const ZELUnicodeString& defaultText) {
    const standin::dialog::TextTable* table = standin::dialog::TheTextResources().Catalog(catalog.Str());
    const ZELUnicodeString* message = table ? table->Find(key.Str()) : nullptr;
    return message ? Substitute(*message, params, count) : defaultText;
}

} // namespace

ZELUnicodeString ZELMsgCatalog::BuildMessage(const ZELString& catalog, const ZELString& key,
                                             const ZELUnicodeString* params, int count,
                                             const ZELUnicodeString& defaultText) {
    return Lookup(catalog, key, params, count, defaultText);
}

HRESULT ZELMsgCatalog::LoadMessageCatalog(const ZELString& catalog) {
    catalog_ = catalog;
    return standin::dialog::TheTextResources().Catalog(catalog.Str()) ? S_OK : E_FAIL;
}

ZELUnicodeString ZELMsgCatalog::BuildMessage(const ZELString& key, const ZELUnicodeString* params, int count,
                                             const ZELUnicodeString& defaultText) const {
    return Lookup(catalog_, key, params, count, defaultText);
}
