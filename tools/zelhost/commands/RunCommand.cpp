// zelhost run [--timeout SECONDS] FILE.js [ARG...]: runs a script in the host's script kernel, with the
// library's script functions, print and host.args. Given neither --settings nor --admin, it runs in a
// sandbox: a fresh temporary user store and administrator store, removed at exit, also when INT, TERM or HUP
// interrupts the run, where the script also plays the site's administrator.
#include "RunCommand.h"

#include "HostObject.h"
#include "Interruption.h"
#include "ScriptFile.h"

#include "ESWorld.h"
#include "zelbench/Script.h"
#include "zelbench/Settings.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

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

// The time limit of --timeout in seconds, 0 without one; false when the value is no number of seconds.
bool TimeLimit(const Arguments& arguments, double& seconds, std::string& error) {
    seconds = 0;
    const auto given = arguments.options.find("--timeout");
    if (given == arguments.options.end()) return true;
    const std::string& text = given->second;
    const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (!text.empty() && failed == std::errc() && end == text.data() + text.size() &&
        std::isfinite(seconds) && seconds > 0)
        return true;
    error = "run: --timeout needs a number of seconds above 0, not \"" + text + "\"";
    return false;
}

// Where a script was when the time limit stopped it: "FILE:LINE" of its error.
std::string StoppedAt(const zelbench::ScriptOutcome& outcome, const std::string& file) {
    const std::string engineMessage = ": RangeError: execution timeout";
    const std::string& error = outcome.error;
    if (error.size() > engineMessage.size() && error.ends_with(engineMessage))
        return error.substr(0, error.size() - engineMessage.size());
    return file;
}

int RunScript(const Options& options, const std::vector<std::string>& args, double timeLimit,
              const std::string& source) {
    const std::string& file = args[0];
    std::optional<TemporaryFolder> sandbox;
    try {
        if (options.settingsPath.empty() && options.adminPath.empty()) {
            sandbox.emplace();
            zelbench::OpenSandbox(sandbox->Path(), options.adminMode);
        } else {
            zelbench::OpenStores(options.settingsPath, options.adminPath, options.adminMode);
        }
    } catch (const zelbench::StoreError& e) {
        return StoreFailure(e.what());
    } catch (const std::exception& e) {
        return Failure(e.what());
    }

    ES::World world;
    try {
        InstallHostObject(world);
        zelbench::LoadScriptModule(world, options.libraryPath);
        zelbench::SetScriptArgs(world, std::vector<std::string>(args.begin() + 1, args.end()));
    } catch (const std::exception& e) {
        return Failure(e.what());
    }
    if (Interruption::Signal() != 0) return kExitScriptError;
    zelbench::SetScriptTimeLimit(timeLimit);
    const zelbench::ScriptOutcome outcome = zelbench::RunScript(world, source, file);
    std::cout.flush();
    if (!outcome.ok && !outcome.stopped)
        std::cerr << outcome.error << "\n";
    else if (!outcome.ok && Interruption::Signal() == 0)
        std::cerr << StoppedAt(outcome, file) << ": the script ran longer than --timeout " << timeLimit
                  << " allows and was stopped\n";
    // A sandbox's stores are made when the script first needs them: stores that could not be made (told
    // then) fail the run as stores that cannot be opened do, however the script went on without them.
    if (zelbench::StoresFailedOnFirstNeed()) return kExitStoreError;
    return outcome.ok ? kExitOk : kExitScriptError;
}

} // namespace

int Run(const Options& options, const Arguments& arguments) {
    const std::vector<std::string>& args = arguments.operands;
    double timeLimit = 0;
    std::string source, error;
    if (!TimeLimit(arguments, timeLimit, error)) return UsageError(error, "run");
    if (!ReadScript(args[0], source, error)) return Failure(error);
    Interruption interruption;
    // The sandbox is gone once the run has ended; only then may a signal that interrupted it end the process.
    const int status = RunScript(options, args, timeLimit, source);
    interruption.EndIfInterrupted();
    return status;
}

} // namespace zelhost
