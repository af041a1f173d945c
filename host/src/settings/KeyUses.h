#pragma once
// Which keys of which repositories were read, written, asked about or locked through the repositories'
// interfaces: recorded for the bench while it asks, each use once.
#include "zelrecords/Settings.h"

#include <set>

namespace standin::settings {

class KeyUses {
public:
    void Record(bool on);
    void Note(zelrecords::KeyUse::Store store, zelrecords::KeyUse::Kind kind, const char* repository,
              const char* key);
    // The uses since the last call, and recording stays as it was.
    std::set<zelrecords::KeyUse> Take();

private:
    bool recording_ = false;
    std::set<zelrecords::KeyUse> uses_;
};

// The process's one record of key uses.
KeyUses& TheKeyUses();

} // namespace standin::settings
