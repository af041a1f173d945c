/*
 * Sorts ended sessions into successes, false refusals and failures, and tallies them: EndOf takes
 * exit code 0 as success and leaves the rest to JudgeFailure, which weighs the error text against
 * the stores themselves.
 */
#include "SessionEnd.h"

#include "SaveLoopKill.h"

#include <filesystem>
#include <iostream>

SessionEnd JudgeFailure(const std::string& message, const std::vector<std::string>& stores) {
    if (message.find("is not a valid store") == std::string::npos &&
        message.find("damaged") == std::string::npos)
        return SessionEnd::Failed;
    // One existing store whose check is not "ok" justifies the complaint; stores that do not exist
    // are passed over.
    for (const std::string& store : stores)
        if (std::filesystem::exists(store) && saveloop::IntegrityOf(store) != "ok") return SessionEnd::Failed;
    return SessionEnd::FalseRefusal;
}

SessionEnd EndOf(const zeltest::ProcessResult& session, const std::vector<std::string>& stores) {
    return session.exitCode == 0 ? SessionEnd::Ok : JudgeFailure(session.err, stores);
}

void SessionCounts::Add(SessionEnd end, const std::string& said) {
    ++sessions;
    if (end == SessionEnd::Ok) return;
    long& count = end == SessionEnd::FalseRefusal ? falseRefusals : failed;
    // Each kind prints only its first message: the count going from 0 to 1 prints, from 1 to 2
    // does not.
    if (count++ == 0)
        std::cerr << (end == SessionEnd::FalseRefusal ? "the first false refusal: "
                                                      : "the first failed session: ")
                  << said << (said.ends_with('\n') ? "" : "\n");
}

void SessionCounts::Add(const SessionCounts& other) {
    sessions += other.sessions;
    falseRefusals += other.falseRefusals;
    failed += other.failed;
}
