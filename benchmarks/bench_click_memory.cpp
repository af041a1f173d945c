// The peak memory of `zelhost run` of a script that clicks a check button of the open page 100,000 times,
// against the same script clicking it 10 times, both run in the same rounds (RotatedSteps.h). The counter
// "rss_ratio" is the long run's peak resident size over the short one's: a host that keeps nothing of each
// action stays near 1.
#include "RotatedSteps.h"
#include "TestFiles.h"
#include "TestProcess.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

constexpr int kFewClicks = 10;
constexpr int kManyClicks = 100000;

// Clicks the button host.args[0] times, taking the boxes the clicks raise as a person closes them.
constexpr const char* kScript = R"(var clicks = parseInt(host.args[0], 10);
var button = host.open("ZELHXNMainEditor").page.find("EditNone3DSRepChkBtn");
for (var i = 0; i < clicks; ++i) {
    button.click();
    host.takeBoxes();
}
)";

void BM_ManyClicksAgainstFew(benchmark::State& state) {
    const zeltest::TempFolder folder;
    const std::string script = folder.File("clicks.js");
    zeltest::WriteFile(script, kScript);
    long few = 0, many = 0;
    // Each run keeps the highest peak of its kind.
    const auto clicking = [&](int clicks, long& peak) {
        return [&, clicks](int) {
            const long kib = zeltest::ZelhostPeakKib(folder, {"run", script, std::to_string(clicks)});
            peak = std::max(peak, kib);
            return kib > 0;
        };
    };
    zelbenchsteps::RotatedSteps steps({
        {clicking(kFewClicks, few), "zelhost run failed"},
        {clicking(kManyClicks, many), "zelhost run failed"},
    });
    for (auto _ : state)
        steps.RunRound(state);
    state.counters["few_kib"] = static_cast<double>(few);
    state.counters["many_kib"] = static_cast<double>(many);
    state.counters["rss_ratio"] = few ? static_cast<double>(many) / static_cast<double>(few) : 0;
}

} // namespace

BENCHMARK(BM_ManyClicksAgainstFew)->Unit(benchmark::kMillisecond)->Iterations(5);
