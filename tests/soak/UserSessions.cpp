/*
 * Runs zelhost sessions on a pair of stores and later checks, in this process, that every key
 * reported as saved is still there. Values are derived from the round number, so only the numbers
 * need remembering. The members have no lock, so calls of Round and CountLost must not overlap.
 */
#include "UserSessions.h"

#include "TestProcess.h"
#include "zelbench/Settings.h"

namespace {

constexpr const char* kRepository = "Grown";

std::string KeyOf(int round) {
    return "round" + std::to_string(round);
}

} // namespace

UserSessions::UserSessions(const zeltest::TempFolder& folder, std::string user, std::string admin)
    : folder_(folder), user_(std::move(user)), admin_(std::move(admin)) {}

std::string UserSessions::Value(int round) const {
    return "added in round " + std::to_string(round) + " " + std::string(1000, 'x');
}

void UserSessions::Round() {
    const std::vector<std::string> stores{user_, admin_};
    const std::vector<std::string> on{"--settings", user_, "--admin", admin_};
    std::vector<std::string> add = on;
    add.insert(add.end(), {"settings", "set", "--force", kRepository, KeyOf(round_), Value(round_)});
    const zeltest::ProcessResult added = zeltest::RunZelhost(folder_, add);
    counts.Add(EndOf(added, stores), added.err);
    // Only a session that exited with 0 promised its key; the number moves on either way, so no
    // key is used twice.
    if (added.exitCode == 0) added_.push_back(round_);
    ++round_;
    std::vector<std::string> check = on;
    check.insert(check.end(), {"settings", "check"});
    const zeltest::ProcessResult checked = zeltest::RunZelhost(folder_, check);
    counts.Add(EndOf(checked, stores), checked.err);
}

void UserSessions::CountLost() {
    try {
        zelbench::ResetSettings();
        zelbench::OpenStores(user_, admin_, false);
    } catch (const zelbench::StoreError& error) {
        const SessionEnd end = JudgeFailure(error.what(), {user_, admin_});
        counts.Add(end, error.what());
        // Stores that cannot be opened lose every added key, unless the refusal was false, which
        // says nothing about the keys.
        if (end != SessionEnd::FalseRefusal) lost += static_cast<long>(added_.size());
        return;
    }
    const zelbench::Repository repository(kRepository);
    for (const int round : added_)
        if (repository.Saved(KeyOf(round)) != zelbench::SettingValue{Value(round)}) ++lost;
}
