#pragma once
// One preference repository in this session: the working values and the state last loaded from or saved
// to the user store. Store failures are thrown as zelrecords::StoreError.
#include "StoredValue.h"
#include "ZELString.h"

#include <set>
#include <string>
#include <vector>

namespace standin::settings {

class PreferenceState {
public:
    explicit PreferenceState(const std::string& name) : name_(name), repository_(name) {}
    const ZELString& Name() const { return name_; }

    SettingValue Read(const std::string& key);
    // An unset value removes. False, reported and nothing changed, for text that is not UTF-8.
    bool Write(const std::string& key, const SettingValue& value);
    // Writes the keys written since the last load or save whose value differs from the one loaded or last
    // saved, in one transaction; afterwards every key written holds what the store holds.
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
    std::set<std::string> unsaved_;
};

} // namespace standin::settings
