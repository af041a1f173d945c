// zelhost run FILE.js [ARG...]: runs a script in the host's script kernel, with the library's script
// functions, print and host.args, on a fresh temporary settings store unless --settings names one.
#include "Command.h"
#include "HostObject.h"
#include "ScriptFile.h"

#include "ESWorld.h"
#include "zelbench/Script.h"
#include "zelbench/Settings.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

namespace zelhost {

namespace {

// A folder of its own under $TMPDIR (else /tmp), removed with everything in it when the run ends.
class TemporaryFolder {
public:
    // Makes the folder at once, so an existing object stands for an existing folder; on failure it
    // throws and the destructor does not run.
    TemporaryFolder() {
        const char* base = std::getenv("TMPDIR");
        // An unset TMPDIR and an empty one both give /tmp; "/var/tmp" gives
        // "/var/tmp/zelhost-run-XXXXXX".
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/zelhost-run-XXXXXX";
        // mkdtemp writes the chosen name over the six X in place, so pattern must be a writable
        // buffer and holds the real path afterwards.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder: " + pattern);
        path_ = pattern;
    }
    ~TemporaryFolder() {
        // With an error code remove_all reports a failure there instead of throwing, which in a
        // destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same folder a second time, and the first removal could come while
    // the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Needs at least one operand, as args[0] is taken unchecked.
int Run(const Options& options, const Arguments& arguments) {
    const std::vector<std::string>& args = arguments.operands;
    const std::string& file = args[0];
    std::string source, error;
    if (!ReadScript(file, source, error)) return Failure(error);

    // Declared outside the try block and before world, so the folder lasts until Run returns and
    // goes after the world does.
    std::optional<TemporaryFolder> temporary;
    try {
        if (options.settingsPath.empty()) temporary.emplace();
        const std::string userStore = temporary ? temporary->Path() + "/settings.db" : options.settingsPath;
        zelbench::OpenStores(userStore, options.adminPath, options.adminMode);
    } catch (const zelbench::StoreError& e) {
        return StoreFailure(e.what());
    } catch (const std::exception& e) {
        return Failure(e.what());
    }

    ES::World world;
    try {
        InstallHostObject(world);
        zelbench::LoadScriptModule(world, options.libraryPath);
        // The script's own name is left out: "run a.js x y" passes x and y.
        zelbench::SetScriptArgs(world, std::vector<std::string>(args.begin() + 1, args.end()));
    } catch (const std::exception& e) {
        return Failure(e.what());
    }
    const zelbench::ScriptOutcome outcome = zelbench::RunScript(world, source, file);
    // Sends out what std::cout still buffers before the error text goes to std::cerr.
    std::cout.flush();
    if (!outcome.ok) {
        std::cerr << outcome.error << "\n";
        return kExitScriptError;
    }
    return kExitOk;
}

} // namespace

ZELHOST_COMMAND(Run, .name = "run", .operands = "FILE.js [ARG...]",
                .summary = "run a script (ECMAScript 5.1) in the host's script kernel",
                .sections = {{"",
                              "The script sees print, the library's script functions and the host object, "
                              "host.args holding the ARGs; what follows FILE.js is the script's, options "
                              "too. Without --settings and --admin it works on fresh temporary stores, "
                              "removed at its end. An uncaught error ends it with exit status 1 and the "
                              "script's file and line.",
                              {}}},
                .run = Run, .optionsEndAtOperand = true);

} // namespace zelhost
