#pragma once
// A script's write of a setting or a preference, checked against the schema as settings set checks one: a
// key that the schema declares takes only what it declares, while a name that it does not know is written
// all the same (scripts and tests keep repositories of their own) and, when the schema knows a name near
// it, said on standard error once per run.
#include "zelbench/ScriptBinding.h"
#include "zelbench/Settings.h"

#include <string>

namespace zelhost {

// Raises a TypeError naming the key for a value of the wrong type and a RangeError for one outside what
// the key takes; with preferences, the preference repository of that name is checked, which holds the
// keys that the schema marks as preferences.
void CheckScriptWrite(const zelscript::Call& call, const std::string& repository, const std::string& key,
                      const zelbench::SettingValue& value, bool preferences);

} // namespace zelhost
