#include "KeyUses.h"

#include <utility>

namespace standin::settings {

KeyUses& TheKeyUses() {
    static KeyUses uses;
    return uses;
}

void KeyUses::Record(bool on) {
    recording_ = on;
    // Uses not yet taken are dropped when recording stops, so call Take first.
    if (!on) uses_.clear();
}

void KeyUses::Note(zelrecords::KeyUse::Store store, zelrecords::KeyUse::Kind kind, const char* repository,
                   const char* key) {
    if (recording_ && repository && key) uses_.insert({store, kind, repository, key});
}

std::set<zelrecords::KeyUse> KeyUses::Take() {
    return std::exchange(uses_, {});
}

} // namespace standin::settings
