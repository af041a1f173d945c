#include "SaveLoopKill.h"

#include "TestFiles.h"

#include <signal.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>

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

namespace {

std::uint32_t BigEndianAt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

} // namespace

bool LeftASaveUnfinished(const std::string& path) {
    std::error_code error;
    if (std::filesystem::file_size(path + "-journal", error) > 0 && !error) return true;
    // The log: a 32-byte header with the page size at 8 and the salts at 16 and 20, then frames of a 24-byte
    // header (the size of the file after a commit at 4, 0 for other frames; the salts at 8 and 12) and a
    // page. Frames of the log's current round carry its salts; older frames further on do not.
    const std::string log = zeltest::ReadFile(path + "-wal");
    if (log.size() < 32) return false;
    const std::size_t frameSize = 24 + BigEndianAt(log, 8);
    bool committed = true;
    for (std::size_t at = 32; at + 16 <= log.size(); at += frameSize) {
        if (BigEndianAt(log, at + 8) != BigEndianAt(log, 16) ||
            BigEndianAt(log, at + 12) != BigEndianAt(log, 20))
            break;
        committed = at + frameSize <= log.size() && BigEndianAt(log, at + 4) != 0;
    }
    return !committed;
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
