// A person's request to zelhost serve (the dialog's state, through the dialog's thread) while N other
// connections are held open sending nothing, against the same request to a second zelhost serve that
// nobody else is connected to, both measured in the same iterations. The held connections are opened anew
// for every iteration (unmeasured, with a request that the server answers only once it has taken them all
// in), as the server closes those that send no whole request in time. The
// counter "ratio" is the request's time with the connections held over its time without.
#include "ServeClient.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using zelbenchserve::Connection;

// zelhost serve on a store of its own, until the object ends it.
class Served {
public:
    explicit Served(const zeltest::TempFolder& folder, const std::string& name)
        : served_({ZEL_ZELHOST_PATH, "--settings", folder.File(name + ".db"), "serve"}),
          request_(served_.Get("/api/state")) {}

    int Port() const { return served_.Port(); }
    // The dialog's state asked for on a connection of its own; answers how long it took.
    Clock::duration TimedRequest() const {
        const auto start = Clock::now();
        Connection connection(Port());
        const std::string status = connection.Exchange(request_);
        const auto end = Clock::now();
        if (status != "HTTP/1.1 200 OK") throw std::runtime_error("zelhost serve answered " + status);
        return end - start;
    }

private:
    zelbenchserve::Served served_;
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
