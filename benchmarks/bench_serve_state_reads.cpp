// Reading the dialog's state from zelhost serve, as the browser's page does (GET /api/state, on a
// connection kept open for as long as the server keeps it), against the floor: the same HTTP server
// answering a fixed body of the same bytes (bench_floor_serve), measured in the same rounds, in turn first.
//   BM_StateRead: one client's read; "ratio" is its time at zelhost over its time at the floor.
//   BM_ReadsPerSecond/N: N clients reading at once, each on a connection of its own; "ratio" is zelhost's
//   reads per second over the floor's.
//   BM_Change: one change as the page sends it (showing the tab shown), which the dialog's thread answers
//   with the new state; "ratio" is its time at zelhost over the floor's answer to the same request.
#include "RotatedSteps.h"
#include "ServeClient.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using zelbenchserve::Connection;
using zelbenchserve::Served;
using zelbenchsteps::RotatedSteps;
using zelbenchsteps::Step;

constexpr int kReadsPerClient = 200;

// A client that sends one request again and again, connecting anew whenever the server closed.
class Reader {
public:
    Reader(const Served& served, std::string request) : served_(served), request_(std::move(request)) {}
    // One read; false when it was not answered 200.
    bool Read() {
        if (!connection_ || !connection_->Open()) connection_ = std::make_unique<Connection>(served_.Port());
        return connection_->Exchange(request_) == "HTTP/1.1 200 OK";
    }

private:
    const Served& served_;
    std::string request_;
    std::unique_ptr<Connection> connection_;
};

// zelhost serve on a store of its own and the floor serving the bytes of zelhost's state.
struct ServerPair {
    explicit ServerPair(const zeltest::TempFolder& folder)
        : zelhost({ZEL_ZELHOST_PATH, "--settings", folder.File("settings.db"), "serve"}),
          floor({ZEL_FLOOR_PATH, FloorBody(folder, zelhost)}) {}

    static std::string FloorBody(const zeltest::TempFolder& folder, const Served& zelhost) {
        Connection connection(zelhost.Port());
        if (connection.Exchange(zelhost.Get("/api/state")) != "HTTP/1.1 200 OK")
            throw std::runtime_error("zelhost serve does not answer its state");
        const std::string file = folder.File("state.json");
        zeltest::WriteFile(file, connection.LastBody());
        return file;
    }

    Served zelhost;
    Served floor;
};

// Runs clients at once, each reading kReadsPerClient times; false when a read failed.
bool ReadAtOnce(std::vector<Reader>& clients) {
    std::vector<std::thread> threads;
    std::vector<char> failed(clients.size(), 0);
    for (std::size_t i = 0; i < clients.size(); ++i)
        threads.emplace_back([&clients, &failed, i] {
            try {
                for (int read = 0; read < kReadsPerClient; ++read)
                    if (!clients[i].Read()) failed[i] = 1;
            } catch (const std::exception&) {
                failed[i] = 1;
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    return std::find(failed.begin(), failed.end(), 1) == failed.end();
}

// One request, as the server is asked it, timed at zelhost and at the floor round after round; the counter
// named for it is its time at zelhost.
void OneRequestAgainstFloor(benchmark::State& state, const char* counter,
                            const std::function<std::string(const Served&)>& request) {
    const zeltest::TempFolder folder;
    const ServerPair servers(folder);
    Reader zelhost(servers.zelhost, request(servers.zelhost));
    Reader floor(servers.floor, request(servers.floor));
    RotatedSteps steps({{[&](int) { return zelhost.Read(); }, "zelhost serve did not answer 200"},
                        {[&](int) { return floor.Read(); }, "the floor did not answer"}});
    steps.RunRoundsTimedBy(state, steps[0]);
    state.counters[counter] = steps[0].Micros(state.iterations());
    state.counters["floor_us"] = steps[1].Micros(state.iterations());
    state.counters["ratio"] = steps[0].Micros(state.iterations()) / steps[1].Micros(state.iterations());
}

void BM_StateRead(benchmark::State& state) {
    OneRequestAgainstFloor(state, "state_us", [](const Served& served) { return served.Get("/api/state"); });
}

void BM_ReadsPerSecond(benchmark::State& state) {
    const zeltest::TempFolder folder;
    const ServerPair servers(folder);
    const auto clients = static_cast<std::size_t>(state.range(0));
    std::vector<Reader> zelhost, floor;
    for (std::size_t i = 0; i < clients; ++i) {
        zelhost.emplace_back(servers.zelhost, servers.zelhost.Get("/api/state"));
        floor.emplace_back(servers.floor, servers.floor.Get("/api/state"));
    }
    RotatedSteps steps({{[&](int) { return ReadAtOnce(zelhost); }, "zelhost serve did not answer its state"},
                        {[&](int) { return ReadAtOnce(floor); }, "the floor did not answer"}});
    steps.RunRoundsTimedBy(state, steps[0]);
    const double reads = static_cast<double>(clients * kReadsPerClient);
    const double zelhostRate = reads / (steps[0].Micros(state.iterations()) / 1e6);
    const double floorRate = reads / (steps[1].Micros(state.iterations()) / 1e6);
    state.counters["reads_per_s"] = zelhostRate;
    state.counters["floor_reads_per_s"] = floorRate;
    state.counters["ratio"] = zelhostRate / floorRate;
}

void BM_Change(benchmark::State& state) {
    OneRequestAgainstFloor(state, "change_us",
                           [](const Served& served) { return served.Post("/api/tab", R"({"tab":0})"); });
}

} // namespace

BENCHMARK(BM_StateRead)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadsPerSecond)->Arg(1)->Arg(8)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Change)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);
