#pragma once
// Killing the save loop (SaveLoopChild.cpp) in the middle of its work, as the crash tests and the soak do,
// and looking at what the kill left.
#include "TestProcess.h"

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace saveloop {

// Starts the save loop with these arguments, lets it work for delay once it has said that it began (however
// long the start of a process takes on a loaded machine), kills it with SIGKILL and answers how it ended.
zeltest::ProcessResult KillSaveLoop(const std::vector<std::string>& args, std::chrono::microseconds delay);

// The last generation that the save loop said it saved, or -1.
int LastSaved(const std::string& output);

// The first generation of the next save loop: one past the newest that a repository holds (by name), or 1.
int NextGeneration(const std::map<std::string, int>& generations);

// Whether the kill left a save unfinished beside the store at path: a rollback journal to play back, or a
// write-ahead log that ends in frames of a transaction that never committed.
bool LeftASaveUnfinished(const std::string& path);

// SQLite's own verdict on the file at path, read as another program would: "ok" for a sound file.
std::string IntegrityOf(const std::string& path);

} // namespace saveloop
