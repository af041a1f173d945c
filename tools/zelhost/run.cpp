// zelhost run [--timeout SECONDS] FILE.js [ARG...]: runs a script in the host's script kernel, with the
// library's script functions, print and host.args. Given neither --settings nor --admin, it runs in a
// sandbox: a fresh temporary user store and administrator store, removed at exit, also when INT, TERM or HUP
// interrupts the run, where the script also plays the site's administrator.
#include "Command.h"
#include "Interruption.h"

#include "ESWorld.h"
#include "zelbench/Script.h"
#include "zelbench/Settings.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

namespace zelhost {

namespace {

// A folder of its own under $TMPDIR (else /tmp), removed with everything in it when the run ends.
class TemporaryFolder {
public:
    TemporaryFolder() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/zelhost-run-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder: " + pattern);
        path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

bool ReadScript(const std::string& path, std::string& source, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + path + ": " + std::strerror(errno);
        return false;
    }
    // A folder opens as a file does and then reads as nothing.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        error = "cannot read the script " + path + ": it is a folder";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    source = text.str();
    return true;
}

struct RunRequest {
    double timeLimit = 0; // seconds; 0 for none
    std::string file;
    std::vector<std::string> args;
};

bool ParseRun(const std::vector<std::string>& args, RunRequest& request, std::string& error) {
    std::size_t next = 0;
    if (next < args.size() && args[next] == "--timeout") {
        const std::string text = next + 1 < args.size() ? args[next + 1] : "";
        const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), request.timeLimit);
        if (text.empty() || failed != std::errc() || end != text.data() + text.size() ||
            !std::isfinite(request.timeLimit) || request.timeLimit <= 0) {
            error = "--timeout needs a number of seconds above 0" +
                    (text.empty() ? "" : ", not \"" + text + "\"");
            return false;
        }
        next += 2;
    }
    if (next >= args.size()) {
        error = "run needs a script file";
        return false;
    }
    request.file = args[next];
    request.args.assign(args.begin() + static_cast<std::ptrdiff_t>(next) + 1, args.end());
    return true;
}

// Where a script was when the time limit stopped it: "FILE:LINE" of its error.
std::string StoppedAt(const zelbench::ScriptOutcome& outcome, const std::string& file) {
    const std::string engineMessage = ": RangeError: execution timeout";
    const std::string& error = outcome.error;
    if (error.size() > engineMessage.size() && error.ends_with(engineMessage))
        return error.substr(0, error.size() - engineMessage.size());
    return file;
}

int RunScript(const Options& options, const RunRequest& request, const std::string& source) {
    std::optional<TemporaryFolder> sandbox;
    try {
        if (options.settingsPath.empty() && options.adminPath.empty()) {
            sandbox.emplace();
            zelbench::OpenSandbox(sandbox->Path(), options.adminMode);
        } else {
            zelbench::OpenStores(options.settingsPath, options.adminPath, options.adminMode);
        }
    } catch (const std::exception& e) {
        return UsageError(e.what());
    }

    ES::World world;
    try {
        zelbench::LoadScriptModule(world, options.libraryPath);
        zelbench::SetScriptArgs(world, request.args);
    } catch (const std::exception& e) {
        return UsageError(e.what());
    }
    if (Interruption::Signal() != 0) return kExitScriptError;
    zelbench::SetScriptTimeLimit(request.timeLimit);
    const zelbench::ScriptOutcome outcome = zelbench::RunScript(world, source, request.file);
    std::cout.flush();
    if (outcome.ok) return kExitOk;
    if (!outcome.stopped)
        std::cerr << outcome.error << "\n";
    else if (Interruption::Signal() == 0)
        std::cerr << StoppedAt(outcome, request.file) << ": the script ran longer than --timeout "
                  << request.timeLimit << " allows and was stopped\n";
    return kExitScriptError;
}

int Run(const Options& options, const std::vector<std::string>& args) {
    RunRequest request;
    std::string source, error;
    if (!ParseRun(args, request, error) || !ReadScript(request.file, source, error)) return UsageError(error);
    Interruption interruption;
    // The sandbox is gone once the run has ended; only then may a signal that interrupted it end the process.
    const int status = RunScript(options, request, source);
    interruption.EndIfInterrupted();
    return status;
}

} // namespace

ZELHOST_COMMAND("run", "run [--timeout SECONDS] FILE.js [ARG...]", Run);

} // namespace zelhost
