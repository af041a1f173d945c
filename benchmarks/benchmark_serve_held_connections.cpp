// A person's request to zelhost serve (the dialog's state, through the dialog's thread) while N other
// connections are held open sending nothing, against the same request to a second zelhost serve that
// nobody else is connected to, both measured in the same iterations. The held connections are opened anew
// for every iteration (unmeasured, with a request that the server answers only once it has taken them all
// in), as the server closes those that send no whole request in time. The
// counter "ratio" is the request's time with the connections held over its time without.
#include "TestFiles.h"
#include "TestProcess.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A connection to 127.0.0.1:port, closed with the object.
class Connection {
public:
    explicit Connection(int port) : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd_ < 0 || connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            if (fd_ >= 0) close(fd_);
            throw std::runtime_error("cannot connect to zelhost serve");
        }
    }
    ~Connection() { close(fd_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Sends the request and reads the response to the end; answers its status line.
    std::string Exchange(const std::string& request) {
        for (std::size_t sent = 0; sent < request.size();) {
            const ssize_t wrote = send(fd_, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
            if (wrote <= 0) throw std::runtime_error("cannot send to zelhost serve");
            sent += static_cast<std::size_t>(wrote);
        }
        std::string response;
        char buffer[64 * 1024];
        for (ssize_t got; (got = recv(fd_, buffer, sizeof buffer, 0)) > 0;)
            response.append(buffer, static_cast<std::size_t>(got));
        return response.substr(0, response.find("\r\n"));
    }

private:
    int fd_;
};

// zelhost serve on a store of its own, until the object ends it.
class Served {
public:
    explicit Served(const zeltest::TempFolder& folder, const std::string& name)
        : process_({ZEL_ZELHOST_PATH, "--settings", folder.File(name + ".db"), "serve"}) {
        while (process_.Out().find('\n') == std::string::npos)
            if (!process_.AwaitOutput()) throw std::runtime_error("zelhost serve printed no address");
        const std::string url = process_.Out().substr(0, process_.Out().find('\n'));
        const std::size_t colon = url.rfind(':');
        port_ = std::stoi(url.substr(colon + 1));
        const std::string token = url.substr(url.find("token=") + 6);
        request_ = "GET /api/state?token=" + token + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port_) +
                   "\r\n\r\n";
    }
    ~Served() {
        process_.Kill(SIGTERM);
        process_.Finish();
    }

    int Port() const { return port_; }
    // The dialog's state asked for on a connection of its own; answers how long it took.
    Clock::duration TimedRequest() const {
        const auto start = Clock::now();
        Connection connection(port_);
        const std::string status = connection.Exchange(request_);
        const auto end = Clock::now();
        if (status != "HTTP/1.1 200 OK") throw std::runtime_error("zelhost serve answered " + status);
        return end - start;
    }

private:
    zeltest::Process process_;
    int port_ = 0;
    std::string request_;
};

void RaiseOpenFiles() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

void BM_RequestWithIdleConnectionsHeld(benchmark::State& state) {
    RaiseOpenFiles();
    const zeltest::TempFolder folder;
    const Served loaded(folder, "loaded");
    const Served alone(folder, "alone");
    const auto held = static_cast<std::size_t>(state.range(0));
    Clock::duration heldTotal{}, aloneTotal{};
    std::size_t iteration = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<Connection>> idle;
        for (std::size_t i = 0; i < held; ++i)
            idle.push_back(std::make_unique<Connection>(loaded.Port()));
        try {
            // Answered once the server has taken every held connection in: they are held, not queued.
            loaded.TimedRequest();
            // In turn first, so that neither gains from coming second.
            const bool aloneFirst = iteration++ % 2 == 0;
            const Clock::duration first = (aloneFirst ? alone : loaded).TimedRequest();
            const Clock::duration second = (aloneFirst ? loaded : alone).TimedRequest();
            const Clock::duration without = aloneFirst ? first : second;
            const Clock::duration with = aloneFirst ? second : first;
            aloneTotal += without;
            heldTotal += with;
            state.SetIterationTime(std::chrono::duration<double>(with).count());
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["alone_us"] = std::chrono::duration<double, std::micro>(aloneTotal).count() / iterations;
    state.counters["held_us"] = std::chrono::duration<double, std::micro>(heldTotal).count() / iterations;
    state.counters["ratio"] =
        std::chrono::duration<double>(heldTotal).count() / std::chrono::duration<double>(aloneTotal).count();
}

} // namespace

BENCHMARK(BM_RequestWithIdleConnectionsHeld)
    ->Arg(14)
    ->Arg(140)
    ->Arg(1000)
    ->Iterations(100)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
