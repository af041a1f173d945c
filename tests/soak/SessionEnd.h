#pragma once
// How a session on a store ended, as the soak counts it. A refusal of a store as not valid is false when
// SQLite's own check reads the store soundly; a torn store is counted by the checks of the store itself.
#include "TestProcess.h"

#include <string>
#include <vector>

enum class SessionEnd { Ok, FalseRefusal, Failed };

// What a session that failed with message, on these stores (those that exist), came to.
SessionEnd JudgeFailure(const std::string& message, const std::vector<std::string>& stores);
// How a session process on these stores ended.
SessionEnd EndOf(const zeltest::ProcessResult& session, const std::vector<std::string>& stores);

// The soak's tally of sessions by how they ended.
struct SessionCounts {
    long sessions = 0;
    long falseRefusals = 0;
    long failed = 0;
    // Counts end, telling on standard error the first of each kind that went wrong, with what it said.
    void Add(SessionEnd end, const std::string& said);
    void Add(const SessionCounts& other);
};
