#pragma once
// One preference repository in this session: the working values and the state last loaded from or saved
// to the user store. Store failures are thrown as zelrecords::StoreError.
#include "StoredValue.h"
#include "ZELString.h"

#include <string>
#include <vector>

namespace standin::settings {

class PreferenceState {
public:
    explicit PreferenceState(const std::string& name) : name_(name), repository_(name) {}
    const ZELString& Name() const { return name_; }

    SettingValue Read(const std::string& key);
    // An unset value removes.
    void Write(const std::string& key, const SettingValue& value);
    // Writes the keys changed since the last load or save, in one transaction.
    void Save();
    SettingValue Saved(const std::string& key);
    std::vector<std::string> Keys();

private:
    void Sync();

    ZELString name_;
    std::string repository_;
    unsigned generation_ = 0;
    Values working_;
    Values saved_;
};

} // namespace standin::settings
