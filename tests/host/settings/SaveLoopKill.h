#pragma once
// Killing the save loop (SaveLoopChild.cpp) in the middle of its work, as the crash tests and the soak do.
#include "TestProcess.h"

#include <chrono>
#include <string>
#include <vector>

namespace saveloop {

// Starts the save loop with these arguments, lets it work for delay once it has said that it began (however
// long the start of a process takes on a loaded machine), kills it with SIGKILL and answers how it ended.
zeltest::ProcessResult KillSaveLoop(const std::vector<std::string>& args, std::chrono::microseconds delay);

// The last generation that the save loop said it saved, or -1.
int LastSaved(const std::string& output);

} // namespace saveloop
