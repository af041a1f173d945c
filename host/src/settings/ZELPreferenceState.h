#pragma once
// One preference repository in this session: the working values and the state last loaded from or saved
// to the user store. Store failures are thrown as zelrecords::StoreError.
#include "StoredValue.h"
#include "ZELString.h"

#include <string>
#include <vector>

class ZELPreferenceState {
public:
    explicit ZELPreferenceState(const std::string& name) : name_(name), repository_(name) {}
    const ZELString& Name() const { return name_; }

    zelsettings::Value Read(const std::string& key);
    // An unset value removes.
    void Write(const std::string& key, const zelsettings::Value& value);
    // Writes the keys changed since the last load or save, in one transaction.
    void Save();
    zelsettings::Value Saved(const std::string& key);
    std::vector<std::string> Keys();

private:
    void Sync();

    ZELString name_;
    std::string repository_;
    unsigned generation_ = 0;
    zelsettings::Values working_;
    zelsettings::Values saved_;
};
