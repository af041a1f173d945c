#include "SaveLoopKill.h"

#include <signal.h>
#include <sqlite3.h>

#include <algorithm>

#include <thread>

namespace saveloop {

zeltest::ProcessResult KillSaveLoop(const std::vector<std::string>& args, std::chrono::microseconds delay) {
    std::vector<std::string> argv{ZEL_SAVE_LOOP_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    zeltest::Process loop(argv);
    if (loop.AwaitOutput()) std::this_thread::sleep_for(delay);
    loop.Kill(SIGKILL);
    return loop.Finish();
}

int LastSaved(const std::string& output) {
    const std::string mark = "saved ";
    const auto at = output.rfind(mark);
    return at == std::string::npos ? -1 : std::stoi(output.substr(at + mark.size()));
}

int NextGeneration(const std::map<std::string, int>& generations) {
    int next = 1;
    for (const auto& [name, generation] : generations)
        next = std::max(next, generation + 1);
    return next;
}

std::string IntegrityOf(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* check = nullptr;
    std::string verdict = "unreadable";
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW)
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sqlite3_finalize(check);
    sqlite3_close(db);
    return verdict;
}

} // namespace saveloop
