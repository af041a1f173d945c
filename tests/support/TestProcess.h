#pragma once
// The processes of a test: a program started with its outputs captured, run to its end or stopped on the
// way; zelhost with its configuration folder inside the test's own folder; and an environment variable set
// for a scope.
#include "TestFiles.h"

#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

namespace zeltest {

struct ProcessResult {
    int exitCode = -1; // -1 when it did not exit normally
    int signal = 0;    // the signal that ended it, 0 when it exited
    std::string out;
    std::string err;
};

// A program found on PATH unless argv[0] names a file, started with its standard input read from a file
// (empty unless named), its two outputs read through pipes and "NAME=value" entries of extraEnv added to
// (or replacing) the environment.
class Process {
public:
    // Throws std::runtime_error when the program cannot be started.
    explicit Process(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {},
                     const std::string& inputFile = "/dev/null");
    // A program still running is killed and waited for.
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Waits until the program has written to its standard output or closed it; true when it wrote.
    bool AwaitOutput();
    // What the program has written to standard output so far, as AwaitOutput or Finish read it.
    const std::string& Out() const { return result_.out; }
    void Kill(int signal);
    // Reads both outputs to their end and waits for the program to end.
    ProcessResult Finish();

private:
    // Reads what the program writes until it has written to standard output (untilOutput) or closed both.
    void Pump(bool untilOutput);

    pid_t pid_ = 0;
    int out_ = -1;
    int err_ = -1;
    ProcessResult result_;
};

// Runs a program to its end, as Process starts it.
ProcessResult RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {},
                         const std::string& inputFile = "/dev/null");
// The command line that runs argv as a user without privileges, for whom file permissions hold: nobody
// (through setpriv) when this process is root, else this process's own user.
std::vector<std::string> Unprivileged(const std::vector<std::string>& argv);
// zelhost started with these arguments, left running; its configuration and state folders and home are
// redirected into folder. unprivileged: as Unprivileged runs it.
std::unique_ptr<Process> StartZelhost(const TempFolder& folder, const std::vector<std::string>& args,
                                      const std::vector<std::string>& extraEnv = {},
                                      const std::string& inputFile = "/dev/null", bool unprivileged = false);
// The same, run to its end.
ProcessResult RunZelhost(const TempFolder& folder, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnv = {},
                         const std::string& inputFile = "/dev/null", bool unprivileged = false);

// The peak resident size in KiB of zelhost run with these arguments as RunZelhost runs it, or -1 when it
// failed. /usr/bin/time measures it, so that it is zelhost's own: a program that this process starts counts
// this process's size from before its start.
long ZelhostPeakKib(const TempFolder& folder, const std::vector<std::string>& args);

// The lines of an output, without their line ends; a last line without one counts too.
std::vector<std::string> Lines(const std::string& text);

// Sets (or, with a null value, unsets) an environment variable for the life of the object, then restores it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    bool had_ = false;
    std::string old_;
};

} // namespace zeltest
