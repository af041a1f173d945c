#pragma once
// The save services as scripts configure and observe them: the active save options, the save preferences
// and the calls of the host's debug hook. HostObject.cpp names them.
#include "zelbench/ScriptBinding.h"

namespace zelhost::save {

using zelscript::Call;
using zelscript::Value;

// host.saveOptions
Value GetOptions(Call& call);
Value SetOptions(Call& call);

// host.savePreference(i), host.setSavePreference(i, value)
Value Preference(Call& call);
Value SetPreference(Call& call);

// host.debugHookCalls()
Value DebugHookCalls(Call& call);

} // namespace zelhost::save
