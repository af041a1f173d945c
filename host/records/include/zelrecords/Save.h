#pragma once
// The save services' record that the host and its bench share: which save options are active, and the calls
// of the host's debug hook.
#include <string>
#include <vector>

namespace zelrecords {

// Every field may be changed at any time.
struct SaveState {
    // The names for which ZELPLMMngtSaveOptions::IsActive answers true.
    std::vector<std::string> activeOptions;
    // How many times ZELImmersiveTarnDebug was called.
    int debugHookCalls = 0;
};

} // namespace zelrecords
