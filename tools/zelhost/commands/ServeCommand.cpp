// zelhost serve [--port N]: the options dialog of the session's store in a browser. zelhost listens on
// 127.0.0.1 only, prints the dialog's URL (with its token) as the first line of standard output and
// serves until SIGINT or SIGTERM; then what was not confirmed with OK is cancelled and the store closed.
#include "ServeCommand.h"

#include "DialogCommand.h"
#include "OptionsDialog.h"
#include "serve/DialogQueue.h"
#include "serve/WebDialog.h"
#include "serve/WebServer.h"

#include "zelbench/Dialog.h"
#include "zelbench/ObjectModeler.h"
#include "zelbench/Settings.h"

#include <csignal>
#include <ctime>
#include <pthread.h>

#include <atomic>
#include <charconv>
#include <iostream>
#include <optional>
#include <thread>

namespace zelhost {

namespace {

// SIGINT and SIGTERM held back from every thread started meanwhile, so that the watcher below receives
// them instead of their ending the process.
class BlockedStopSignals {
public:
    BlockedStopSignals() {
        sigemptyset(&signals_);
        sigaddset(&signals_, SIGINT);
        sigaddset(&signals_, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &signals_, &previous_);
    }
    ~BlockedStopSignals() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    BlockedStopSignals(const BlockedStopSignals&) = delete;
    BlockedStopSignals& operator=(const BlockedStopSignals&) = delete;
    const sigset_t& Signals() const { return signals_; }

private:
    sigset_t signals_;
    sigset_t previous_;
};

// Stops the dialog's queue when SIGINT or SIGTERM arrives; the destructor ends the watch.
class StopSignalWatcher {
public:
    StopSignalWatcher(const BlockedStopSignals& blocked, serve::DialogQueue& queue)
        : thread_([this, &blocked, &queue] { Watch(blocked.Signals(), queue); }) {}
    ~StopSignalWatcher() {
        done_ = true;
        thread_.join();
    }
    StopSignalWatcher(const StopSignalWatcher&) = delete;
    StopSignalWatcher& operator=(const StopSignalWatcher&) = delete;

private:
    void Watch(const sigset_t& signals, serve::DialogQueue& queue) {
        const timespec pause{0, 100'000'000};
        while (!done_) {
            const int received = sigtimedwait(&signals, nullptr, &pause);
            if (received == SIGINT || received == SIGTERM) {
                std::cerr << "zelhost serve: " << (received == SIGINT ? "SIGINT" : "SIGTERM")
                          << " received, stopping\n";
                queue.Stop();
                return;
            }
        }
    }

    std::atomic<bool> done_ = false;
    std::thread thread_;
};

std::optional<int> ParsePort(const Arguments& args, std::string& error) {
    const auto given = args.options.find("--port");
    if (given == args.options.end()) return 0;
    const std::string& text = given->second;
    int port = 0;
    const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (failed == std::errc() && end == text.data() + text.size() && port >= 1 && port <= 65535) return port;
    error = "serve: --port needs a port number from 1 to 65535, not \"" + text + "\"";
    return std::nullopt;
}

// Serves the dialog until the queue stops; answers whether anything was left unconfirmed.
bool ServeUntilStopped(OptionsDialog& dialog, serve::WebServer& server, serve::DialogQueue& queue) {
    std::thread http([&server, &queue] {
        if (!server.Listen()) std::cerr << "zelhost serve: the server stopped serving\n";
        queue.Stop();
    });
    serve::WebDialog web(dialog, queue);
    web.Run();
    server.Stop();
    http.join();
    return web.Dirty();
}

} // namespace

int Serve(const Options& options, const Arguments& args) {
    std::string error;
    const std::optional<int> port = ParsePort(args, error);
    if (!port) return UsageError(error, "serve");
    try {
        zelbench::OpenStores(options.settingsPath, options.adminPath, options.adminMode);
        zelbench::LoadPlugin(options.libraryPath);
    } catch (const std::exception& e) {
        return Failure(e.what());
    }
    const BlockedStopSignals blocked;
    serve::DialogQueue queue;
    std::optional<serve::WebServer> server;
    try {
        server.emplace(queue, *port);
    } catch (const std::exception& e) {
        return Failure(e.what());
    }
    return WithOptionsDialog("zelhost serve", options, args, [&](OptionsDialog& dialog) {
        std::cout << server->Url() << std::endl;
        if (zelbench::AdminMode())
            std::cerr << "zelhost serve: the options dialog of the administrator is served at the address "
                         "above until Ctrl-C; OK writes the administrator store "
                      << zelbench::AdminStorePath() << "\n";
        else
            std::cerr << "zelhost serve: the options dialog of " << zelbench::UserStorePath()
                      << " is served at the address above until Ctrl-C\n";
        const StopSignalWatcher watcher(blocked, queue);
        if (ServeUntilStopped(dialog, *server, queue)) {
            dialog.Cancel();
            std::cerr << "zelhost serve: changes not confirmed with OK were cancelled\n";
        }
        return kExitOk;
    });
}

} // namespace zelhost
