/*
 * Starts programs with posix_spawnp, collects their two outputs through pipes and reports how they
 * ended. The constructor of Process makes the pipes and the child; Pump reads both pipes into
 * result_, and Finish drains them before it reaps the child. A descriptor of -1 marks a closed
 * pipe and a pid_ of 0 a reaped child, so the destructor has nothing left to do after Finish. The
 * zelhost helpers build a command line and an environment and leave the rest to Process.
 */
#include "TestProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

extern char** environ;

namespace zeltest {
namespace {

// The environment of this process with extraEnv's entries in place of those of the same name.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& extraEnv) {
    std::vector<std::string> environment(extraEnv);
    // The comparison takes in the equals sign: for an extra of "HOME=/t" the first five characters
    // count, so "HOME=/root" is dropped and "HOMEPAGE=x" stays.
    const auto overridden = [&](const std::string& entry) {
        for (const std::string& extra : extraEnv)
            if (entry.compare(0, extra.find('=') + 1, extra, 0, extra.find('=') + 1) == 0) return true;
        return false;
    };
    for (char** entry = environ; *entry; ++entry)
        if (!overridden(*entry)) environment.emplace_back(*entry);
    return environment;
}

// The pointers lead into the strings themselves, so the vector must stay alive and unchanged until
// the spawn has used them.
std::vector<char*> NullTerminated(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

Process::Process(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
                 const std::string& inputFile) {
    int out[2], err[2];
    // Close-on-exec keeps the pipe ends out of other programs started meanwhile, whose copy of a
    // write end would hold off the end of the output; the copies that dup2 makes in the child stay
    // open.
    if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    if (pipe2(err, O_CLOEXEC) != 0) {
        // The destructor does not run when the constructor throws, so the first pipe is closed
        // here.
        close(out[0]), close(out[1]);
        throw std::runtime_error("cannot make a pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inputFile.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);

    // Every signal as a shell gives it to the programs it starts: not ignored, not blocked, whatever this
    // process inherited.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    std::vector<std::string> environment = EnvironmentWith(extraEnv), arguments(argv);
    std::vector<char*> envp = NullTerminated(environment), args = NullTerminated(arguments);
    const int rc = posix_spawnp(&pid_, args[0], &actions, &attributes, args.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // With a write end still open in this process, Pump would never see the end of the output.
    close(out[1]), close(err[1]);
    out_ = out[0], err_ = err[0];
    if (rc != 0) {
        close(out_), close(err_);
        throw std::runtime_error("cannot start " + argv[0]);
    }
}

Process::~Process() {
    if (pid_ == 0) return;
    Kill(SIGKILL);
    Finish();
}

void Process::Pump(bool untilOutput) {
    const std::size_t outputBefore = result_.out.size();
    while (out_ >= 0 || err_ >= 0) {
        if (untilOutput && result_.out.size() > outputBefore) return;
        // Both pipes are watched at once, since a program blocked on a full error pipe would never
        // finish its standard output. poll skips a negative descriptor, which a closed pipe has.
        pollfd fds[] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("cannot wait for the outputs of a process");
        }
        for (int i = 0; i < 2; ++i) {
            int& fd = i == 0 ? out_ : err_;
            if (fd < 0 || fds[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t got = read(fd, buffer, sizeof buffer);
            if (got > 0) {
                (i == 0 ? result_.out : result_.err).append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                // End of output or a real error retires the pipe; an interrupted read is tried
                // again in the next round.
                close(fd);
                fd = -1;
            }
        }
    }
}

bool Process::AwaitOutput() {
    const std::size_t before = result_.out.size();
    Pump(true);
    return result_.out.size() > before;
}

void Process::Kill(int signal) {
    // A pid of 0 would make kill signal this process's whole group.
    if (pid_ != 0) kill(pid_, signal);
}

ProcessResult Process::Finish() {
    // Reading comes before waiting: a child stuck writing to a full pipe would never exit.
    Pump(false);
    if (pid_ == 0) return result_;
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // The system may reuse the number of a reaped child, so neither Kill nor the destructor may
    // signal it from here on.
    pid_ = 0;
    if (WIFEXITED(status)) result_.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result_.signal = WTERMSIG(status);
    return result_;
}

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
                         const std::string& inputFile) {
    return Process(argv, extraEnv, inputFile).Finish();
}

std::vector<std::string> Unprivileged(const std::vector<std::string>& argv) {
    if (geteuid() != 0) return argv;
    // The "--" leaves the options in argv to the program instead of setpriv.
    std::vector<std::string> command{"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"};
    command.insert(command.end(), argv.begin(), argv.end());
    return command;
}

namespace {

// zelhost's environment, its folders redirected into folder.
std::vector<std::string> ZelhostEnvironment(const TempFolder& folder,
                                            const std::vector<std::string>& extraEnv) {
    std::vector<std::string> env{"XDG_CONFIG_HOME=" + folder.File("config"),
                                 "XDG_STATE_HOME=" + folder.File("state"), "HOME=" + folder.File("home")};
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    return env;
}

} // namespace

std::unique_ptr<Process> StartZelhost(const TempFolder& folder, const std::vector<std::string>& args,
                                      const std::vector<std::string>& extraEnv, const std::string& inputFile,
                                      bool unprivileged) {
    std::vector<std::string> argv{ZEL_ZELHOST_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    return std::make_unique<Process>(unprivileged ? Unprivileged(argv) : argv,
                                     ZelhostEnvironment(folder, extraEnv), inputFile);
}

long ZelhostPeakKib(const TempFolder& folder, const std::vector<std::string>& args) {
    // The figure goes to a file of its own, apart from what zelhost writes to its error output.
    const std::string peak = folder.File("zelhost-peak");
    std::vector<std::string> argv{"/usr/bin/time", "-f", "%M", "-o", peak, ZEL_ZELHOST_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    if (Process(argv, ZelhostEnvironment(folder, {})).Finish().exitCode != 0) return -1;
    return std::stol(ReadFile(peak));
}

ProcessResult RunZelhost(const TempFolder& folder, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnv, const std::string& inputFile,
                         bool unprivileged) {
    return StartZelhost(folder, args, extraEnv, inputFile, unprivileged)->Finish();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // "a\n\nb" gives "a", "" and "b"; "a\n" gives "a" alone, because nothing is left after the
    // last line end.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
    // had_ tells a variable set to the empty string from one not set, and the value is copied
    // before setenv can replace it.
    if (const char* old = std::getenv(name)) had_ = true, old_ = old;
    if (value) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

ScopedEnv::~ScopedEnv() {
    if (had_) {
        setenv(name_.c_str(), old_.c_str(), 1);
    } else {
        unsetenv(name_.c_str());
    }
}

} // namespace zeltest
