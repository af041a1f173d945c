#pragma once
// The bench of the save services: the save options that are active, the save preferences, and the calls
// of the host's debug hook.
//
// The host keeps the save preferences in the setting repository "HXNPropagate", preference i under the key
// "SavePreference<i>", so that the save editor's commit, cancel and reset of that repository bring them
// along; the repository's own bench (zelbench/Settings.h) reaches their marks, files and administrator
// values by that key.
#include "zelbench/Settings.h"
#include "zelrecords/Save.h"

#include <string>

namespace zelbench {

using zelrecords::SaveState;

// The save options and the debug hook's calls.
ZEL_EXPORT SaveState& SaveServices();
// No active option, no call of the debug hook. The preferences live in their repository, which
// ResetSettings forgets.
ZEL_EXPORT void ResetSaveServices();

// Where preference index lives.
ZEL_EXPORT std::string SavePreferenceRepository();
ZEL_EXPORT std::string SavePreferenceKey(int index);
// Preference index as the service reads it (unset while the index holds nothing or the repository is
// missing).
ZEL_EXPORT SettingValue SavePreference(int index);
// Stores it as the service would (unset removes it); false, and nothing changed, when the repository is
// missing or the key locked in a user session.
ZEL_EXPORT bool SetSavePreference(int index, const SettingValue& value);

} // namespace zelbench
