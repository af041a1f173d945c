// zelhost's start-up as processes, each against its floor, the two run in turn in the same iterations (the
// first of a pair alternating) and compared by the medians of their wall times:
// - `zelhost --version` against a C++ hello program (counter "ratio");
// - `zelhost settings get` of a store of 100 keys against the sqlite3 shell running the same select
//   ("ratio") and against a C program doing the same lookup through the SQLite API ("api_ratio");
// - `zelhost run` of an empty script against `zelhost --version` ("ratio").
#include "TestFiles.h"
#include "TestProcess.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Argv = std::vector<std::string>;

constexpr const char* kRepository = "JR4HXNNOpen";
constexpr const char* kKey = "Key050";
constexpr int kKeys = 100;

// A user's store of kKeys keys as zelhost saves it, beside no administrator store, and an empty script.
struct Files {
    Files() {
        std::string dump = std::string("{\"") + kRepository + "\": {";
        for (int k = 0; k < kKeys; ++k) {
            char key[16];
            std::snprintf(key, sizeof key, "Key%03d", k);
            dump += std::string(k ? ", " : "") + "\"" + key + "\": " + std::to_string(k);
        }
        zeltest::WriteFile(folder.File("dump.json"), dump + "}}");
        zeltest::WriteFile(folder.File("empty.js"), "");
        loaded = zeltest::RunProcess(Zelhost({"settings", "load", "--force", folder.File("dump.json")}))
                     .exitCode == 0;
    }
    Argv Zelhost(const Argv& args) const {
        Argv argv = {ZEL_ZELHOST_PATH, "--settings", Store(), "--admin", folder.File("admin.db")};
        argv.insert(argv.end(), args.begin(), args.end());
        return argv;
    }
    std::string Store() const { return folder.File("settings.db"); }
    zeltest::TempFolder folder;
    bool loaded = false;
};

const Files& TheFiles() {
    static const Files files;
    return files;
}

double Median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0.0 : samples[samples.size() / 2];
}

struct Program {
    std::string name;
    Argv argv;
    std::string out; // what it must print
};

// Runs each program once per iteration, a different one first in turn, and sets for each "NAME_us", the
// median of its wall times, and each ratio counter to the first program's median over its floor's. A program
// that fails or prints something else than expected stops the benchmark.
void Measure(benchmark::State& state, const std::vector<Program>& programs,
             const std::vector<std::pair<std::string, std::string>>& ratios) {
    std::map<std::string, std::vector<double>> times;
    std::size_t first = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            const Program& program = programs[(first + i) % programs.size()];
            const auto start = Clock::now();
            const zeltest::ProcessResult result = zeltest::RunProcess(program.argv);
            times[program.name].push_back(
                std::chrono::duration<double, std::micro>(Clock::now() - start).count());
            if (result.exitCode != 0 || result.out != program.out) {
                state.SkipWithError((program.name + " failed: " + result.err).c_str());
                return;
            }
        }
        first = (first + 1) % programs.size();
    }
    for (const Program& program : programs)
        state.counters[program.name + "_us"] = Median(times[program.name]);
    for (const auto& [counter, floor] : ratios)
        state.counters[counter] = Median(times[programs.front().name]) / Median(times[floor]);
}

void BM_VersionAgainstHello(benchmark::State& state) {
    Measure(state,
            {{"version", {ZEL_ZELHOST_PATH, "--version"}, "zelhost " ZEL_VERSION "\n"},
             {"hello", {ZEL_FLOOR_HELLO_PATH}, "hello\n"}},
            {{"ratio", "hello"}});
}

void BM_GetAgainstSqlite(benchmark::State& state) {
    const Files& files = TheFiles();
    if (!files.loaded) return state.SkipWithError("the store was not filled");
    const std::string select = std::string("SELECT value FROM setting WHERE repository = '") + kRepository +
                               "' AND key = '" + kKey + "'";
    Measure(state,
            {{"get", files.Zelhost({"settings", "get", kRepository, kKey}), "50\n"},
             {"sqlite3_shell", {"sqlite3", files.Store(), select}, "50\n"},
             {"sqlite_api", {ZEL_FLOOR_SQLITE_LOOKUP_PATH, files.Store(), kRepository, kKey}, "50\n"}},
            {{"ratio", "sqlite3_shell"}, {"api_ratio", "sqlite_api"}});
}

void BM_RunEmptyScriptAgainstVersion(benchmark::State& state) {
    const Files& files = TheFiles();
    Measure(state,
            {{"run", {ZEL_ZELHOST_PATH, "run", files.folder.File("empty.js")}, ""},
             {"version", {ZEL_ZELHOST_PATH, "--version"}, "zelhost " ZEL_VERSION "\n"}},
            {{"ratio", "version"}});
}

} // namespace

BENCHMARK(BM_VersionAgainstHello)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_GetAgainstSqlite)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_RunEmptyScriptAgainstVersion)->Unit(benchmark::kMillisecond)->Iterations(200);
