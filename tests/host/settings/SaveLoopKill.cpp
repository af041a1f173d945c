#include "SaveLoopKill.h"

#include <signal.h>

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

} // namespace saveloop
